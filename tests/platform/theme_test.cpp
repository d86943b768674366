#include "platform/theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace gyro {
namespace {

// WCAG 2 relative luminance of an sRGB colour 0xRRGGBB, and the contrast ratio of two.
double Linear(std::uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double RelativeLuminance(std::uint32_t rgb) {
  return 0.2126 * Linear((rgb >> 16) & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) +
         0.0722 * Linear(rgb & 0xFF);
}
double ContrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE 1976 colour difference in L*a*b* (D65): about 2 is just noticeable side by side.
struct Lab {
  double l, a, b;
};
Lab ToLab(std::uint32_t rgb) {
  const double r = Linear((rgb >> 16) & 0xFF), g = Linear((rgb >> 8) & 0xFF),
               b = Linear(rgb & 0xFF);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
double ColourDifference(std::uint32_t p, std::uint32_t q) {
  const Lab a = ToLab(p), b = ToLab(q);
  return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

// The palette indices the working screen, the title page and the exit pages write text in,
// each with the index of what it is written on.
struct TextOnBox {
  int text;
  int box;
  const char* where;
};
const TextOnBox kTextsOnBoxes[] = {
    {15, 8, "message box"},
    {2, 8, "OPERATIONS items"},
    {8, 2, "OPERATIONS title and highlighted item"},
    {12, 8, "group menu items"},
    {8, 12, "group menu titles and highlighted items"},
    {11, 8, "information panel lines"},
    {8, 11, "information panel title"},
    {7, 1, "POLAR box"},
    {15, 1, "typed text in the entry strip"},
    {15, 0, "title and exit pages, the no-mouse message"},
    {12, 0, "title page credits, exit page name"},
    {7, 0, "exit page lines"},
    {10, 8, "title page name on its ellipse"},
    {14, 0, "point names on the disk"},
    {11, 0, "ideal point names on the disk"},
    {12, 0, "highlighted point names on the disk"},
};

// What is drawn on the disk (index 0): the kinds' colours and the highlight, the rubber band,
// the reflection axis, the centre mark (white), the partners of the point markers, and every
// other colour a figure may be given.
const int kDrawnOnTheDisk[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
// The kinds' colours and the highlight.
const int kKindColours[] = {14, 11, 15, 10, 12};

// The lowest ratio is printed, for the README.
TEST(ThemeTest, HighContrastTextsReachSevenToOneOnTheirBoxes) {
  const Palette& palette = ThemePalette(Theme::Contrast);
  double lowest = 21;
  for (const TextOnBox& pair : kTextsOnBoxes) {
    const double ratio = ContrastRatio(palette[pair.text], palette[pair.box]);
    EXPECT_GE(ratio, 7.0) << pair.where;
    lowest = std::min(lowest, ratio);
  }
  std::cout << "lowest text contrast: " << lowest << ":1\n";
}

TEST(ThemeTest, HighContrastObjectsReachFourAndAHalfToOneOnTheDisk) {
  const Palette& palette = ThemePalette(Theme::Contrast);
  double lowest = 21;
  for (const int colour : kDrawnOnTheDisk) {
    const double ratio = ContrastRatio(palette[colour], palette[0]);
    EXPECT_GE(ratio, 4.5) << "index " << colour;
    lowest = std::min(lowest, ratio);
  }
  std::cout << "lowest object contrast on the disk: " << lowest << ":1\n";
}

TEST(ThemeTest, PrintHasALightDiskAndScreenWithDarkLinesAndReadableTexts) {
  const Palette& palette = ThemePalette(Theme::Print);
  EXPECT_GT(RelativeLuminance(palette[0]), 0.8);  // the disk
  EXPECT_GT(RelativeLuminance(palette[1]), 0.5);  // the screen around it
  for (const int colour : kKindColours) {
    EXPECT_GE(ContrastRatio(palette[colour], palette[0]), 4.5) << "index " << colour;
    EXPECT_LT(RelativeLuminance(palette[colour]), RelativeLuminance(palette[0]));
  }
  for (const TextOnBox& pair : kTextsOnBoxes) {
    EXPECT_GE(ContrastRatio(palette[pair.text], palette[pair.box]), 4.5) << pair.where;
  }
}

// Every two of the sixteen colours of each theme are told apart at a glance.
TEST(ThemeTest, EveryThemeKeepsItsSixteenColoursApart) {
  constexpr double kApart = 15;
  for (const Theme theme : kAllThemes) {
    const Palette& palette = ThemePalette(theme);
    for (int i = 0; i < 16; ++i) {
      for (int j = i + 1; j < 16; ++j) {
        EXPECT_GE(ColourDifference(palette[i], palette[j]), kApart)
            << ThemeWord(theme) << ": " << i << " and " << j;
      }
    }
  }
}

TEST(ThemeTest, ClassicIsTheStandardPalette) {
  EXPECT_EQ(ThemePalette(Theme::Classic), kPaletteRgb);
}

TEST(ThemeTest, WordsAndTitlesNameEachThemeAndTheKeyVisitsAllInTurn) {
  Theme theme = Theme::Classic;
  std::vector<std::string> titles;
  for (std::size_t i = 0; i < kAllThemes.size(); ++i) {
    EXPECT_EQ(ThemeFromWord(ThemeWord(theme)), theme);
    titles.emplace_back(ThemeTitle(theme));
    theme = NextTheme(theme);
  }
  EXPECT_EQ(theme, Theme::Classic);
  EXPECT_EQ(titles, (std::vector<std::string>{"Classic", "High contrast", "Print"}));
  for (const char* word : {"", "Classic", "dark", "print "}) {
    EXPECT_FALSE(ThemeFromWord(word)) << word;
  }
}

}  // namespace
}  // namespace gyro
