#pragma once
// The theme the window program remembers between runs: one word ("classic", "contrast" or
// "print") in gyrograph/theme under the user's configuration folder, read once at start and
// replaced whole whenever the theme key chooses another. A setting that cannot be read or
// holds anything else is not used; the caller gets one line saying why.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/theme.h"

namespace gyro {

// $XDG_CONFIG_HOME/gyrograph/theme when that is an absolute folder, else
// $HOME/.config/gyrograph/theme; none when neither is set.
std::optional<std::filesystem::path> ThemeSettingPath(const char* xdgConfigHome,
                                                      const char* home);

struct ThemeSettingRead {
  std::optional<Theme> theme;  // none: no setting, or one that is not used
  std::string warning;         // empty unless a setting exists and is not used
};

ThemeSettingRead ReadThemeSetting(const std::filesystem::path& path);

// Creates the folder when needed. Answers the one-line warning, empty when written.
std::string WriteThemeSetting(const std::filesystem::path& path, Theme theme);

}  // namespace gyro
