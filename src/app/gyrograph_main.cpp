// The window programs gyrograph and gyrograph-x87, with the command line of
// app/command_line.h.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "app/command_line_entry.h"
#include "app/gyrograph_program.h"
#include "app/program_identity.h"
#include "app/theme_setting.h"
#include "files/recovery_drawing.h"
#include "platform/platform.h"
#include "platform/sdl_window_backend.h"

namespace gyro {
namespace {

void Warn(const std::string& warning) {
  if (!warning.empty()) std::cerr << kProgramName << ": " << warning << "\n";
}

// The theme named on the command line, else the one remembered; the theme key's choices are
// remembered for the next run.
void ChooseTheme(Platform& platform, const ProgramOptions& options) {
  const auto setting = ThemeSettingPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  Theme theme = options.theme.value_or(Theme::Classic);
  if (!options.theme && setting) {
    const ThemeSettingRead read = ReadThemeSetting(*setting);
    Warn(read.warning);
    theme = read.theme.value_or(Theme::Classic);
  }
  platform.themes.Choose(theme);
  if (setting) {
    platform.themes.remember = [path = *setting](Theme chosen) {
      Warn(WriteThemeSetting(path, chosen));
    };
  }
}

// The program catches its own stops and faults, runs the exit action and answers the code.
int RunInWindow(const ProgramOptions& fromCommandLine) {
  SdlWindowBackend backend;
  Platform platform(backend);
  ChooseTheme(platform, fromCommandLine);
  ProgramOptions options = fromCommandLine;
  std::error_code noCurrentFolder;
  options.recoveryFolders =
      RecoveryFolders(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                      std::filesystem::current_path(noCurrentFolder), std::getenv("TMPDIR"));
  return RunGyrographProgram(platform, options);
}

}  // namespace
}  // namespace gyro

int main(int argc, char** argv) { return gyro::RunCommandLine(argc, argv, gyro::RunInWindow); }
