// The working screen's text style (Small, size 4) read pixel for pixel: characters that a
// reader confuses easily must differ in enough pixels, wherever they are compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics_fixture.h"

namespace gyro {
namespace {

constexpr int kLeft = 100, kTop = 100;

// The pixels of one character written at (kLeft, kTop), relative to that point.
PixelSet GlyphPixels(GraphicsFixture& f, unsigned char c) {
  f.screen.Fill(0);
  f.graphics.SetColour(15);
  f.graphics.WriteText(kLeft, kTop, std::string(1, static_cast<char>(c)));
  PixelSet pixels;
  for (auto [x, y] : PixelsOfColour(f.screen, 15)) pixels.insert({x - kLeft, y - kTop});
  return pixels;
}

// The fewest pixels in which the two differ, over every sideways shift of one against the
// other by up to two pixels: a glyph moved along the line is still the same glyph to a
// reader. Characters share the baseline, so they are not shifted up or down.
int LeastDifference(const PixelSet& a, const PixelSet& b) {
  int least = static_cast<int>(a.size() + b.size());
  for (int dx = -2; dx <= 2; ++dx) {
    int common = 0;
    for (auto [x, y] : a) common += b.count({x + dx, y}) != 0 ? 1 : 0;
    least = std::min(least, static_cast<int>(a.size() + b.size()) - 2 * common);
  }
  return least;
}

class SmallFontLegibilityTest : public ::testing::Test, public GraphicsFixture {
 protected:
  void SetUp() override { graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4); }
};

// Whether the glyph has ink in the rows that only ascenders or descenders reach: above the
// x-height of the small letters (the top of x) or below the baseline.
std::pair<bool, bool> ReachesUpAndDown(const PixelSet& glyph, int xHeightRow, int baseline) {
  bool up = false, down = false;
  for (auto [x, y] : glyph) {
    up = up || y < xHeightRow;
    down = down || y > baseline;
  }
  return {up, down};
}

TEST_F(SmallFontLegibilityTest, ConfusableCharactersDifferClearly) {
  // Fewer differing pixels than this and a reader at the window's size takes one for the
  // other (as a for o and O for C did with the stroked glyphs squeezed into the cell)...
  constexpr int kClearDifference = 5;
  // ...unless one rises above the small letters or hangs below the baseline where the other
  // does not (n and h, O and Q): that changes the word's outline, seen at a glance, and a
  // three-row ascender is enough.
  constexpr int kOutlineDifference = 3;
  const PixelSet smallX = GlyphPixels(*this, 'x');
  ASSERT_FALSE(smallX.empty());
  const int xHeightRow = std::min_element(smallX.begin(), smallX.end(), [](auto a, auto b) {
                           return a.second < b.second;
                         })->second;
  const int baseline = graphics.TextHeight("x");
  const std::vector<std::string> groups = {"aoecd", "OCQGD0", "Il1|", "MNWH",
                                           "nh",    "uv",     "5S",   "8B"};
  for (const std::string& group : groups) {
    for (std::size_t i = 0; i < group.size(); ++i) {
      for (std::size_t j = i + 1; j < group.size(); ++j) {
        const PixelSet first = GlyphPixels(*this, group[i]);
        const PixelSet second = GlyphPixels(*this, group[j]);
        const bool outlinesDiffer = ReachesUpAndDown(first, xHeightRow, baseline) !=
                                    ReachesUpAndDown(second, xHeightRow, baseline);
        EXPECT_GE(LeastDifference(first, second),
                  outlinesDiffer ? kOutlineDifference : kClearDifference)
            << group[i] << " and " << group[j];
      }
    }
  }
}

TEST_F(SmallFontLegibilityTest, EveryCharacterLeavesABlankColumnBeforeTheNext) {
  // So that neighbours never touch, as the two L of "REALLY" did at the baseline.
  for (int c = '!'; c <= '~'; ++c) {
    const int advance = graphics.TextWidth(std::string(1, static_cast<char>(c)));
    for (auto [x, y] : GlyphPixels(*this, static_cast<unsigned char>(c))) {
      EXPECT_GE(x, 0) << static_cast<char>(c);
      EXPECT_LT(x, advance - 1) << static_cast<char>(c);
    }
  }
}

TEST_F(SmallFontLegibilityTest, SymmetricLettersStaySymmetric) {
  // Both legs of A, both sides of O: a letter drawn lopsided reads as another (V as Y).
  for (char c : std::string("AHMOTUVWXYvwx")) {
    const PixelSet glyph = GlyphPixels(*this, c);
    ASSERT_FALSE(glyph.empty()) << c;
    auto [left, right] = std::minmax_element(glyph.begin(), glyph.end());
    PixelSet mirrored;
    for (auto [x, y] : glyph) mirrored.insert({left->first + right->first - x, y});
    EXPECT_EQ(mirrored, glyph) << c;
  }
}

TEST_F(SmallFontLegibilityTest, EveryPrintableCharacterHasItsOwnImage) {
  // Apart from the blank, no two printable characters look the same (: and . may differ in
  // one dot only).
  std::string characters;
  for (int c = '!'; c <= '~'; ++c) characters += static_cast<char>(c);
  characters += static_cast<char>(kThetaByte);
  std::vector<PixelSet> images;
  for (unsigned char c : characters) images.push_back(GlyphPixels(*this, c));
  for (std::size_t i = 0; i < images.size(); ++i) {
    EXPECT_FALSE(images[i].empty()) << characters[i];
    for (std::size_t j = i + 1; j < images.size(); ++j) {
      EXPECT_GE(LeastDifference(images[i], images[j]), 1)
          << characters[i] << " and " << characters[j];
    }
  }
}

}  // namespace
}  // namespace gyro
