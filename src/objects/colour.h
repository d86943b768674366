#pragma once
// The 16 palette colours by name. The names are also words of the drawing file.
#include <array>
#include <cstdint>
#include <string_view>

namespace gyro {

enum class Colour : std::uint16_t {
  Black = 0,
  Blue = 1,
  Green = 2,
  Cyan = 3,
  Red = 4,
  Magenta = 5,
  Brown = 6,
  Lightgray = 7,
  Darkgray = 8,
  Lightblue = 9,
  Lightgreen = 10,
  Lightcyan = 11,
  Lightred = 12,
  Lightmagenta = 13,
  Yellow = 14,
  White = 15,
};

inline constexpr std::array<std::string_view, 16> ColourNames = {
    "Black",    "Blue",         "Green",    "Cyan",      "Red",        "Magenta",
    "Brown",    "Lightgray",    "Darkgray", "Lightblue", "Lightgreen", "Lightcyan",
    "Lightred", "Lightmagenta", "Yellow",   "White"};

// The palette index the graphics library takes.
constexpr int PaletteIndex(Colour colour) { return static_cast<int>(colour); }

inline std::string_view ColourName(Colour colour) {
  return ColourNames[static_cast<std::size_t>(colour) & 15u];
}

}  // namespace gyro
