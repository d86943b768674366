#include "platform/theme.h"

#include "platform/framebuffer.h"

namespace gyro {
namespace {

// Dark disk and screen; every text colour at least 7:1 against the box it is written on (dark
// grey boxes, the blue screen, the black pages) and every colour an object, marker or rubber
// band is drawn in at least 4.5:1 against the disk. The dark grey of the boxes stays apart
// from the black of the disk, and each light colour from its dark partner.
constexpr Palette kContrastPalette = {
    0x000000, 0x0A1E78, 0x00E100, 0x00B4C8, 0xFF3C3C, 0xE646E6, 0xD28C1E, 0xBEBEBE,
    0x2D2D2D, 0x96AAFF, 0xB4FFB4, 0xAAFFFF, 0xFFA5A5, 0xFFAAFF, 0xFFFF50, 0xFFFFFF};

// White disk on a pale screen, for paper and projectors: the light colours that objects and
// texts are drawn in become dark ones of the same hue, and the dark grey boxes pale cream.
constexpr Palette kPrintPalette = {
    0xFFFFFF, 0xC8D7E6, 0x2D5A00, 0x007878, 0x8C0000, 0x780078, 0x6E4614, 0x4B4B4B,
    0xFFF0BE, 0x2850C8, 0x00783C, 0x004B8C, 0xC80000, 0xB428B4, 0xA05000, 0x000000};

}  // namespace

const Palette& ThemePalette(Theme theme) {
  switch (theme) {
    case Theme::Contrast:
      return kContrastPalette;
    case Theme::Print:
      return kPrintPalette;
    case Theme::Classic:
      break;
  }
  return kPaletteRgb;
}

std::string_view ThemeWord(Theme theme) {
  switch (theme) {
    case Theme::Contrast:
      return "contrast";
    case Theme::Print:
      return "print";
    case Theme::Classic:
      break;
  }
  return "classic";
}

std::optional<Theme> ThemeFromWord(std::string_view word) {
  for (const Theme theme : kAllThemes) {
    if (ThemeWord(theme) == word) return theme;
  }
  return std::nullopt;
}

std::string_view ThemeTitle(Theme theme) {
  switch (theme) {
    case Theme::Contrast:
      return "High contrast";
    case Theme::Print:
      return "Print";
    case Theme::Classic:
      break;
  }
  return "Classic";
}

Theme NextTheme(Theme theme) {
  switch (theme) {
    case Theme::Classic:
      return Theme::Contrast;
    case Theme::Contrast:
      return Theme::Print;
    case Theme::Print:
      break;
  }
  return Theme::Classic;
}

}  // namespace gyro
