// Text output of Graphics: sizes, measures, placement and the layout the screens rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "graphics_fixture.h"
#include "platform/stroked_text.h"
#include "reference_raster.h"

namespace gyro {
namespace {

const std::string kPrintable = [] {
  std::string s;
  for (int c = ' '; c <= '~'; ++c) s += static_cast<char>(c);
  return s;
}();

class TextTest : public ::testing::Test, public GraphicsFixture {};

TEST_F(TextTest, WidthAndHeightGrowInProportionToTheSize) {
  for (Font font : {Font::Small, Font::Triplex, Font::SansSerif}) {
    graphics.SetTextStyle(font, TextDirection::Horizontal, 10);
    const double width10 = graphics.TextWidth("Gyrograph"), height10 = graphics.TextHeight("O");
    for (int size = 1; size <= 10; ++size) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(font) << " size " << size);
      graphics.SetTextStyle(font, TextDirection::Horizontal, size);
      // Each character's width is rounded on its own.
      EXPECT_NEAR(graphics.TextWidth("Gyrograph"), width10 * size / 10, 9 * 0.5 + 1);
      EXPECT_NEAR(graphics.TextHeight("O"), height10 * size / 10, 1);
      EXPECT_EQ(graphics.TextWidth("Gyrograph"),
                graphics.TextWidth("Gyro") + graphics.TextWidth("graph"));
    }
  }
  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  EXPECT_EQ(graphics.TextWidth(""), 0);
  EXPECT_EQ(graphics.TextWidth("\x80\x01"), 0);  // no glyphs
  EXPECT_GT(graphics.TextWidth("\xE9"), 0);
}

TEST_F(TextTest, SizesFitTheScreenLayout) {
  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  const int lineHeight = graphics.TextHeight("O");
  EXPECT_EQ(lineHeight, 8);
  const double average = graphics.TextWidth(kPrintable) / 95.0;
  EXPECT_GE(average, 5.0);
  // The information panel: a title and ten one-line items between y 309 and 479, and the
  // panel's widest description on at most two lines of its 165 pixels.
  EXPECT_LE(11 * (2 + lineHeight + 2 + 1), 479 - 309);
  EXPECT_LE(graphics.TextWidth("Distance between A and B: 10.000"), 2 * 165);
  EXPECT_LE(graphics.TextWidth("OBJECT INFORMATION"), 165);
  EXPECT_LE(graphics.TextWidth("CIRCLE DRAWING OPERATIONS"), 165);

  // The title in its 578 x 200 ellipse, written from (65, 96).
  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, 8);
  EXPECT_GE(graphics.TextHeight("O"), 45);
  EXPECT_LE(graphics.TextHeight("O"), 60);
  EXPECT_LE(65 + graphics.TextWidth("Gyrograph"), 319 + 289 - 30);
  EXPECT_GE(65 + graphics.TextWidth("Gyrograph"), 319 + 150);
  // The first exit page's line, centred at x 319.
  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, 5);
  EXPECT_LE(graphics.TextWidth("Thank you for using"), 2 * 319);
  // The credit lines: SansSerif 2 lines 25 pixels apart inside the 458-pixel black bar.
  graphics.SetTextStyle(Font::SansSerif, TextDirection::Horizontal, 2);
  EXPECT_LE(graphics.TextHeight("O") * 4 / 3, 25 - 2);
  EXPECT_LE(graphics.TextWidth("Under the direction of:"), 458 - 15);
}

TEST_F(TextTest, TextIsDrawnInItsCellInTheCurrentColour) {
  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 5);
  graphics.SetColour(14);
  graphics.SetWriteMode(WriteMode::ExclusiveOr);  // text always copies
  graphics.WriteText(100, 200, "HIT");
  graphics.WriteText(100, 200, "HIT");
  InkBox ink = InkOf(screen, 0);
  ASSERT_FALSE(ink.Empty());
  EXPECT_EQ(PixelsOfColour(screen, 14).size() + PixelsOfColour(screen, 0).size(),
            static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  // Capitals reach from the top of the cell to the baseline, inside the cell's width.
  EXPECT_EQ(ink.top, 200);
  EXPECT_EQ(ink.bottom, 200 + graphics.TextHeight("HIT"));
  EXPECT_GE(ink.left, 100);
  EXPECT_LE(ink.right, 100 + graphics.TextWidth("HIT"));
  EXPECT_LT(ink.left, 100 + 4);
  EXPECT_GT(ink.right, 100 + graphics.TextWidth("HIT") - 6);
  // A descender hangs below the baseline.
  screen.Fill(0);
  graphics.WriteText(100, 200, "g");
  EXPECT_GT(InkOf(screen, 0).bottom, 200 + graphics.TextHeight("g"));
}

TEST_F(TextTest, JustificationPlacesTheCellAroundThePoint) {
  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, 3);
  const std::string text = "HOLD";
  const int width = graphics.TextWidth(text), height = graphics.TextHeight(text);
  graphics.WriteText(300, 200, text);
  const InkBox reference = InkOf(screen, 0);

  struct Case {
    HorizontalJustify horizontal;
    VerticalJustify vertical;
    int dx, dy;  // where the cell's top left corner goes, from the point
  };
  const Case cases[] = {
      {HorizontalJustify::Left, VerticalJustify::Top, 0, 0},
      {HorizontalJustify::Centre, VerticalJustify::Top, -width / 2, 0},
      {HorizontalJustify::Right, VerticalJustify::Top, -width, 0},
      {HorizontalJustify::Left, VerticalJustify::Centre, 0, -height / 2},
      {HorizontalJustify::Centre, VerticalJustify::Centre, -width / 2, -height / 2},
      {HorizontalJustify::Right, VerticalJustify::Bottom, -width, -height},
      {HorizontalJustify::Left, VerticalJustify::Bottom, 0, -height},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.horizontal) << "/"
                                    << static_cast<int>(c.vertical));
    screen.Fill(0);
    graphics.SetTextJustify(c.horizontal, c.vertical);
    graphics.WriteText(300, 200, text);
    InkBox ink = InkOf(screen, 0);
    EXPECT_EQ(ink.left, reference.left + c.dx);
    EXPECT_EQ(ink.right, reference.right + c.dx);
    EXPECT_EQ(ink.top, reference.top + c.dy);
    EXPECT_EQ(ink.bottom, reference.bottom + c.dy);
  }
}

TEST_F(TextTest, TextOffTheScreenIsClipped) {
  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, 10);
  graphics.SetColour(15);
  graphics.WriteText(-30000, -30000, kPrintable);
  graphics.WriteText(INT_MAX - 5, INT_MIN + 5, kPrintable);
  graphics.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
  graphics.WriteText(INT_MIN + 5, INT_MAX - 5, kPrintable);
  graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  graphics.WriteText(600, 460, "HHHH");
  InkBox ink = InkOf(screen, 0);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.left, 600);
  EXPECT_GE(ink.top, 460);
}

// Text boxes and the entry line erase the text's cell and two rows below its baseline, and
// the entry line's Backspace 8 columns a character: every glyph stays in there (small letters
// may be wider: the entry line shows capitals only).
TEST_F(TextTest, WorkingScreenGlyphsStayInsideWhatIsErased) {
  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  const int height = graphics.TextHeight("O");
  for (int c = 32; c < 256; ++c) {
    const std::string text(1, static_cast<char>(c));
    if (graphics.TextWidth(text) == 0) continue;
    screen.Fill(0);
    graphics.SetColour(15);
    graphics.WriteText(100, 30, text);
    const InkBox ink = InkOf(screen, 0);
    if (ink.Empty()) continue;
    SCOPED_TRACE(testing::Message() << "byte " << c);
    EXPECT_GE(ink.top, 30);
    EXPECT_LE(ink.bottom, 30 + height + 2);
    EXPECT_GE(ink.left, 100);
    if (c < 'a' || c > 'z') {
      EXPECT_LE(ink.right, 100 + 7);
    }
  }
}

// Written text is drawn from kept glyphs (working screen) or strokes (other sizes); either
// way its pixels, measures and places must be those of the plain stroking with no cache,
// each stroke made into pixels one at a time, on the screen, across its edges and far off.
TEST_F(TextTest, WrittenTextIsThePlainlyStrokedText) {
  std::string high;
  for (int c = 128; c < 256; ++c) high += static_cast<char>(c);
  const std::vector<std::string> texts = {kPrintable, high, "a", "Ab", "x1y2", ""};
  struct Place {
    int x, y;
  };
  const std::vector<Place> places = {{100, 200},         {-3, 5},     {636, 240},
                                     {300, -4},          {300, 476},  {-30000, -30000},
                                     {INT_MAX - 5, INT_MIN + 5}, {INT_MIN + 5, INT_MAX - 5}};
  struct Style {
    Font font;
    int size;
    HorizontalJustify horizontal;
    VerticalJustify vertical;
  };
  const std::vector<Style> styles = {
      {Font::Small, 4, HorizontalJustify::Left, VerticalJustify::Top},
      {Font::Small, 4, HorizontalJustify::Centre, VerticalJustify::Centre},
      {Font::Small, 4, HorizontalJustify::Right, VerticalJustify::Bottom},
      {Font::Small, 3, HorizontalJustify::Centre, VerticalJustify::Bottom},
      {Font::Triplex, 2, HorizontalJustify::Right, VerticalJustify::Top},
  };
  Framebuffer expected;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      screen.Set(x, y, (x / 3 + y / 7) % 16);
      expected.Set(x, y, (x / 3 + y / 7) % 16);
    }
  }
  int colour = 0;
  for (const Style& style : styles) {
    const StrokedFont& font = EmbeddedFonts().fonts[static_cast<int>(style.font)];
    const TextScale scale = ScaleOf(style.font, style.size);
    graphics.SetTextStyle(style.font, TextDirection::Horizontal, style.size);
    graphics.SetTextJustify(style.horizontal, style.vertical);
    for (const std::string& text : texts) {
      const int width = StrokedTextWidth(font, scale, text);
      EXPECT_EQ(graphics.TextWidth(text), width) << text;
      for (const Place& place : places) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(style.font) << " size " << style.size
                                        << " at " << place.x << ", " << place.y << ": " << text);
        long long left = place.x, top = place.y;
        const int height = StrokedTextHeight(scale);
        if (style.horizontal == HorizontalJustify::Centre) left -= width / 2;
        if (style.horizontal == HorizontalJustify::Right) left -= width;
        if (style.vertical == VerticalJustify::Centre) top -= height / 2;
        if (style.vertical == VerticalJustify::Bottom) top -= height;
        PixelList plain;
        StrokeText(font, scale, left, top, text, [&plain](int x1, int y1, int x2, int y2) {
          reference::LinePixels(x1, y1, x2, y2, plain);
        });
        colour = (colour + 5) % 16;
        graphics.SetColour(colour);
        graphics.WriteText(place.x, place.y, text);
        for (int pixel : plain) expected.Set(pixel % kScreenWidth, pixel / kScreenWidth, colour);
        ASSERT_EQ(screen.pixels(), expected.pixels());

        std::vector<int> listed;
        graphics.TextPixels(place.x, place.y, text, listed);
        std::sort(listed.begin(), listed.end());
        std::sort(plain.begin(), plain.end());
        EXPECT_EQ(listed, plain);
      }
    }
  }
}

// Kept glyphs must be the ones fitted afresh, for every character and for a second font
// handed to the same cache.
TEST(GridFitCacheTest, KeptGlyphsAreTheFreshlyFittedOnes) {
  const TextScale scale = ScaleOf(Font::Small, 4);
  ASSERT_TRUE(scale.gridFitted);
  const StrokedFont& small = EmbeddedFonts().fonts[static_cast<int>(Font::Small)];
  const StrokedFont& sans = EmbeddedFonts().fonts[static_cast<int>(Font::SansSerif)];
  auto pixels = [&](const StrokedFont& font, const std::string& text, GridFitCache* cache) {
    std::vector<std::pair<int, int>> drawn;
    StrokeText(
        font, scale, 3, 5, text,
        [&](int x, int y, int, int) { drawn.emplace_back(x, y); }, cache);
    return drawn;
  };
  std::string everything;
  for (int c = 32; c < 127; ++c) everything += static_cast<char>(c);
  GridFitCache cache;
  for (const StrokedFont* font : {&small, &sans, &small}) {
    const auto fresh = pixels(*font, everything, nullptr);
    EXPECT_FALSE(fresh.empty());
    EXPECT_EQ(pixels(*font, everything, &cache), fresh) << font->name << ", filling";
    EXPECT_EQ(pixels(*font, everything, &cache), fresh) << font->name << ", kept";
  }
}

}  // namespace
}  // namespace gyro
