// Reading Hershey font data and the fonts embedded in the program.
#include <gtest/gtest.h>

#include <string>

#include "platform/stroked_font.h"

namespace gyro {
namespace {

TEST(HersheyParsing, DecodesBoundsStrokesAndPenUps) {
  // 'R' is 0; the .jhf baseline (y 9, '[') becomes y 0.
  bool complete = false;
  // The count in the header covers the bounds as well: the 6 pairs here are H\, KF, R[, the pen-up
  // ' R', R[ and YF. K is 75 - 82 = -7; F is 70 - 82 = -12, and less the baseline's 9 that gives y
  // -21.
  std::vector<Glyph> glyphs = ParseHersheyGlyphs(
      "12345  1JZ\n"
      "12345  6H\\KFR[ RR[YF\n",
      &complete);
  EXPECT_TRUE(complete);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].left, -8);
  EXPECT_EQ(glyphs[0].right, 8);
  EXPECT_TRUE(glyphs[0].strokes.empty());
  ASSERT_EQ(glyphs[1].strokes.size(), 2u);
  using Points = std::vector<std::pair<int, int>>;
  EXPECT_EQ(glyphs[1].strokes[0].points, (Points{{-7, -21}, {0, 0}}));
  EXPECT_EQ(glyphs[1].strokes[1].points, (Points{{0, 0}, {7, -21}}));
}

TEST(HersheyParsing, ARecordMayGoOnOverSeveralLines) {
  const std::string whole = "12345 12H\\KFR[ RR[YF RLQXQ RKFYF\n12345  1JZ\n";
  // The first break falls between the two characters of the pair R[, the second is a CR LF, and a
  // blank line parts the records. A parser that paired characters line by line would lose its
  // place here.
  const std::string wrapped = "12345 12H\\KFR[ RR\n[YF RLQ\r\nXQ RKFYF\n\n12345  1JZ\n";
  bool complete = false;
  std::vector<Glyph> a = ParseHersheyGlyphs(whole);
  std::vector<Glyph> b = ParseHersheyGlyphs(wrapped, &complete);
  EXPECT_TRUE(complete);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  // Three pen-ups among the 12 pairs part the points into four strokes.
  ASSERT_EQ(a[0].strokes.size(), 4u);
  ASSERT_EQ(b[0].strokes.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a[0].strokes[i].points, b[0].strokes[i].points);
}

TEST(HersheyParsing, MalformedDataStopsReadingWithoutFailing) {
  // Each text opens with one good record, which must be kept when the next one fails.
  const char* cases[] = {
      "12345  1JZ\n12345 xx",            // count is not a number
      "12345  1JZ\n12345  9MWRFRT",      // record cut short at the end
      "12345  1JZ\n123",                 // line too short for the header
      "12345  1JZ\n12345  0\n",          // no bounds
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Starts as true, so a parser that leaves the flag untouched fails the test.
    bool complete = true;
    std::vector<Glyph> glyphs = ParseHersheyGlyphs(text, &complete);
    EXPECT_FALSE(complete);
    EXPECT_EQ(glyphs.size(), 1u);
  }
  // One glyph does not fill the character set, and a short set gives an empty font rather than one
  // with gaps.
  StrokedFont font = MakeStrokedFont("Short", ParseHersheyGlyphs("12345  1JZ\n"), Glyph{});
  EXPECT_TRUE(font.Empty());
}

TEST(HersheyParsing, AGlyphWithoutWidthGetsTheExtentOfItsStrokes) {
  // Both bounds are J, -8, so the width is 0. The strokes run from N, -4, to V, 4, and 2 units are
  // added on each side.
  std::vector<Glyph> glyphs = ParseHersheyGlyphs("12345  6JJNFVF RRFR[\n");
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_EQ(glyphs[0].left, -4 - 2);
  EXPECT_EQ(glyphs[0].right, 4 + 2);
}

TEST(EmbeddedFonts, EveryPrintableCharacterAndThetaHaveGlyphs) {
  const FontSet& set = EmbeddedFonts();
  for (Font font : {Font::Small, Font::Triplex, Font::SansSerif}) {
    const StrokedFont& f = set.fonts[static_cast<int>(font)];
    SCOPED_TRACE(f.name);
    // One entry for each value of an unsigned byte, so such a byte can index the table directly.
    ASSERT_EQ(f.glyphs.size(), 256u);
    EXPECT_TRUE(f.glyphs[' '].strokes.empty());
    EXPECT_GT(f.glyphs[' '].right - f.glyphs[' '].left, 0);
    for (int c = '!'; c <= '~'; ++c) {
      EXPECT_FALSE(f.glyphs[c].strokes.empty()) << static_cast<char>(c);
      EXPECT_GT(f.glyphs[c].right - f.glyphs[c].left, 0) << static_cast<char>(c);
    }
    // Bytes without a glyph have no width either, so they take up no room in a line of text.
    for (int c : {0, 13, 31, 127, 128, 0xE8, 0xFF}) {
      EXPECT_TRUE(f.glyphs[c].strokes.empty()) << c;
      EXPECT_EQ(f.glyphs[c].right - f.glyphs[c].left, 0) << c;
    }
  }
  // The glyphs follow ASCII: 'A' is a capital reaching from the baseline to the cap height,
  // 'g' descends below the baseline.
  const StrokedFont& small = set.fonts[static_cast<int>(Font::Small)];
  // y grows downwards: the cap height is the smallest y and is negative.
  int top = 0, bottom = 0;
  for (const GlyphStroke& s : small.glyphs['A'].strokes) {
    for (auto [x, y] : s.points) top = std::min(top, y), bottom = std::max(bottom, y);
  }
  EXPECT_EQ(top, -kCapHeight);
  EXPECT_EQ(bottom, 0);
  int descent = 0;
  for (const GlyphStroke& s : small.glyphs['g'].strokes) {
    for (auto [x, y] : s.points) descent = std::max(descent, y);
  }
  EXPECT_GT(descent, 0);
}

TEST(EmbeddedFonts, ThetaIsAClosedOvalWithABarAcrossItsMiddle) {
  const Glyph& theta = EmbeddedFonts().fonts[static_cast<int>(Font::Small)].glyphs[kThetaByte];
  ASSERT_EQ(theta.strokes.size(), 2u);
  const auto& oval = theta.strokes[0].points;
  const auto& bar = theta.strokes[1].points;
  EXPECT_EQ(oval.front(), oval.back());
  // bottom, left and right start out of range so that the first point replaces them; top may start
  // at 0 because capitals rise to negative y.
  int top = 0, bottom = -100, left = 100, right = -100;
  for (auto [x, y] : oval) {
    top = std::min(top, y), bottom = std::max(bottom, y);
    left = std::min(left, x), right = std::max(right, x);
  }
  EXPECT_EQ(top, -kCapHeight);
  EXPECT_EQ(bottom, 0);
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(bar[0].second, bar[1].second);  // horizontal
  EXPECT_GT(bar[0].second, top);
  EXPECT_LT(bar[0].second, bottom);
  EXPECT_GT(std::min(bar[0].first, bar[1].first), left);
  EXPECT_LT(std::max(bar[0].first, bar[1].first), right);
}

}  // namespace
}  // namespace gyro
