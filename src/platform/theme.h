#pragma once
// The palettes a frame is presented or exported in. The screen always holds palette indices
// 0 to 15, so exclusive-or drawing and erasing work the same in every theme; only the colour
// each index stands for changes.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gyro {

enum class Theme { Classic, Contrast, Print };

using Palette = std::array<std::uint32_t, 16>;  // 0xRRGGBB by palette index

inline constexpr std::array<Theme, 3> kAllThemes = {Theme::Classic, Theme::Contrast,
                                                     Theme::Print};

const Palette& ThemePalette(Theme theme);

// The word of the command line and of the setting file: "classic", "contrast", "print".
std::string_view ThemeWord(Theme theme);
std::optional<Theme> ThemeFromWord(std::string_view word);
// As a user reads it: "Classic", "High contrast", "Print".
std::string_view ThemeTitle(Theme theme);
// The one after it, and the first after the last.
Theme NextTheme(Theme theme);

}  // namespace gyro
