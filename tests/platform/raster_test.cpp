// The outline and fill primitives of Graphics, checked on the pixels they leave.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "graphics_fixture.h"

namespace gyro {
namespace {

// Each test starts with a fresh fixture, but write mode, colours and fill style last within a
// test, so its later steps rely on the order of the calls.
class RasterTest : public ::testing::Test, public GraphicsFixture {
 protected:
  // A background that is not one colour, so that exclusive-or mistakes show.
  void PaintStripes() {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) screen.Set(x, y, (x / 3 + y / 5) % 16);
    }
  }
};

TEST_F(RasterTest, LineRunsFromEndToEndWithOnePixelPerStep) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{10, 10, 100, 40}, {100, 40, 10, 10}, {50, 10, 60, 200},
                        {5, 300, 5, 300},  {20, 20, 120, 120}, {300, 100, 10, 101},
                        {0, 479, 639, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    screen.Fill(0);
    graphics.SetColour(14);
    graphics.Line(c.x1, c.y1, c.x2, c.y2);
    PixelSet pixels = PixelsOfColour(screen, 14);
    EXPECT_TRUE(pixels.count({c.x1, c.y1}));
    EXPECT_TRUE(pixels.count({c.x2, c.y2}));
    // One pixel for each step of the longer axis, plus the first: {10, 10, 100, 40} takes 90 steps
    // and 91 pixels.
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(steps + 1));
    // Every pixel lies within half a pixel of the ideal line, across the major axis.
    const double length = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
    for (auto [x, y] : pixels) {
      if (length == 0) continue;
      // The cross product over the length is the distance at right angles to the line. For {10,
      // 10, 100, 40}, pixel (41, 20) gives |900 - 930| / 94.9, about 0.32. The single point has no
      // length to divide by and is skipped above.
      double across = std::abs((c.x2 - c.x1) * (y - c.y1) - (c.y2 - c.y1) * (x - c.x1)) / length;
      EXPECT_LE(across, 0.5 + 1e-9) << x << "," << y;
    }
    // The reversed line covers the same pixels, so erasing it either way works.
    graphics.SetColour(0);
    graphics.Line(c.x2, c.y2, c.x1, c.y1);
    EXPECT_TRUE(PixelsOfColour(screen, 14).empty());
  }
}

TEST_F(RasterTest, ExclusiveOrTwiceRestoresTheScreen) {
  const std::vector<std::pair<std::string, std::function<void()>>> outlines = {
      {"line", [&] { graphics.Line(3, 7, 400, 333); }},
      {"steep line", [&] { graphics.Line(100, 0, 90, 479); }},
      {"rectangle", [&] { graphics.Rectangle(50, 60, 300, 200); }},
      {"flat rectangle", [&] { graphics.Rectangle(50, 60, 300, 60); }},
      {"circle", [&] { graphics.Circle(234, 250, 227); }},
      {"small circle", [&] { graphics.Circle(10, 10, 1); }},
      {"clipped circle", [&] { graphics.Circle(630, 5, 40); }},
      {"ellipse", [&] { graphics.EllipseArc(319, 150, 0, 360, 288, 57); }},
      {"ellipse arc", [&] { graphics.EllipseArc(319, 150, 30, 200, 100, 60); }},
      {"thin ellipse", [&] { graphics.EllipseArc(200, 200, 0, 360, 0, 30); }},
  };
  PaintStripes();
  const Framebuffer::Pixels before = screen.pixels();
  graphics.SetWriteMode(WriteMode::ExclusiveOr);
  graphics.SetColour(13);
  for (const auto& [name, draw] : outlines) {
    SCOPED_TRACE(name);
    draw();
    // An outline that flipped its pixels an even number of times would erase itself and still pass
    // the second check. The flat rectangle, with both long sides on row 60, and the ellipse of no
    // width could do so.
    EXPECT_NE(screen.pixels(), before);
    draw();
    EXPECT_EQ(screen.pixels(), before);
  }
}

// A chord's pixels from their definition: one a step along the major axis, the minor
// coordinate the exact one rounded halves up, clipped to the screen.
std::vector<std::pair<int, int>> ChordPixels(long long x1, long long y1, long long x2,
                                             long long y2) {
  const bool flat = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
  long long major1 = flat ? x1 : y1, minor1 = flat ? y1 : x1;
  long long major2 = flat ? x2 : y2, minor2 = flat ? y2 : x2;
  // Starting from the end with the smaller major coordinate keeps run from being negative and
  // makes both directions of a chord give the same pixels, halves included.
  if (major1 > major2) std::swap(major1, major2), std::swap(minor1, minor2);
  const long long run = major2 - major1, rise = minor2 - minor1;
  std::vector<std::pair<int, int>> pixels;
  for (long long m = major1; m <= major2; ++m) {
    long long minor = minor1;
    if (run > 0) {
      // n / d is the exact minor coordinate plus a half, over the common denominator 2 * run, so
      // its floor rounds halves up. From (10, 10) to (300, 12), m = 82 gives 6378 / 580, so 10,
      // and m = 83 gives 6382 / 580, so 11.
      const long long n = 2 * minor1 * run + 2 * rise * (m - major1) + run, d = 2 * run;
      // Division drops the fraction towards zero, which for a negative n is one above the floor:
      // -3 / 2 is -1 and has to become -2.
      minor = n / d - (n % d != 0 && n < 0 ? 1 : 0);
    }
    const long long x = flat ? m : minor, y = flat ? minor : m;
    // Clipping comes last, pixel by pixel, so a corner off the screen does not shift the pixels
    // that remain.
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
      pixels.push_back({static_cast<int>(x), static_cast<int>(y)});
  }
  return pixels;
}

TEST_F(RasterTest, PolylineChordsArePaintedAsTheirLines) {
  using Corners = std::vector<ScreenPoint>;
  auto corners = [](std::initializer_list<std::pair<int, int>> list) {
    Corners out;
    // The pixels expected come from x and y alone; the two other fields are not numbers, so the
    // drawing must not depend on them.
    for (auto [x, y] : list) out.push_back({x, y, NAN, NAN});
    return out;
  };
  std::vector<Corners> polylines = {
      corners({{10, 10}, {300, 12}, {600, 11}}),                // long runs along rows
      corners({{600, 100}, {20, 130}}),                         // the same, drawn backwards
      corners({{100, 10}, {103, 400}, {101, 20}}),              // long runs down columns
      corners({{0, 0}, {479, 479}, {639, 0}, {160, 479}}),      // diagonals
      corners({{0, 200}, {50, 210}, {110, 220}, {180, 230}}),   // runs of 5, 6 and 7
      corners({{300, 0}, {310, 50}, {320, 110}, {330, 180}}),   // the same down columns
      corners({{50, 50}, {50, 50}, {60, 52}, {60, 52}}),        // chords of no length
      corners({{100, 100}, {200, 100}, {200, 200}, {100, 100}}),  // a closed loop
      corners({{0, 0}, {639, 0}, {639, 479}, {0, 479}, {0, 0}}),  // along the screen's edges
      corners({{-50, 20}, {100, 30}, {700, 40}}),               // across the edges
      corners({{320, -10}, {330, 490}}),
      corners({{10, 10}, {200, 50}, {800, 60}, {200, 300}}),    // some chords on, one off
  };
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(-20, kScreenWidth + 20), y(-20, kScreenHeight + 20);
  for (int i = 0; i < 200; ++i) {
    Corners chain;
    const int count = 2 + i % 7;
    for (int j = 0; j < count; ++j) {
      // Half of them short chords near the last corner, as an arc's are.
      if (j > 0 && i % 2 == 0) {
        // The remainder keeps the sign of the draw, so a step is between -20 and 24: a draw of -20
        // gives -20, one of 660 gives 10.
        chain.push_back({chain.back().x + x(random) % 25, chain.back().y + y(random) % 25, NAN, NAN});
      } else {
        chain.push_back({x(random), y(random), NAN, NAN});
      }
    }
    polylines.push_back(chain);
  }
  for (WriteMode mode : {WriteMode::Copy, WriteMode::ExclusiveOr}) {
    for (std::size_t i = 0; i < polylines.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "polyline " << i << " in mode " << static_cast<int>(mode));
      const Corners& polyline = polylines[i];
      PaintStripes();
      // Chord after chord: in exclusive-or a corner two chords share flips twice.
      Framebuffer expected = screen;
      for (std::size_t j = 0; j + 1 < polyline.size(); ++j) {
        for (auto [px, py] : ChordPixels(polyline[j].x, polyline[j].y, polyline[j + 1].x,
                                         polyline[j + 1].y)) {
          expected.Set(px, py, mode == WriteMode::Copy ? 11 : expected.Get(px, py) ^ 11);
        }
      }
      graphics.SetWriteMode(mode);
      graphics.SetColour(11);
      graphics.Polyline(polyline.data(), static_cast<int>(polyline.size()));
      ASSERT_TRUE(screen.pixels() == expected.pixels());
    }
  }
}

TEST_F(RasterTest, ExclusiveOrFlipsThePaletteIndex) {
  screen.Set(40, 40, 9);
  graphics.SetWriteMode(WriteMode::ExclusiveOr);
  graphics.SetColour(12);
  // A line of no length still plots its one pixel, and once only: 9 ^ 12 is 5, and a second flip
  // would bring back 9.
  graphics.Line(40, 40, 40, 40);
  EXPECT_EQ(screen.Get(40, 40), 9 ^ 12);
}

TEST_F(RasterTest, CircleIsSymmetricAndAtItsRadius) {
  const int cx = 300, cy = 240;
  // Even the largest circle, on rows 13 to 467, stays on the screen; clipping would break the
  // symmetry tested below.
  for (int radius : {0, 1, 2, 3, 7, 50, 227}) {
    SCOPED_TRACE(radius);
    screen.Fill(0);
    graphics.SetColour(15);
    graphics.Circle(cx, cy, radius);
    PixelSet pixels = PixelsOfColour(screen, 15);
    ASSERT_FALSE(pixels.empty());
    for (auto [x, y] : pixels) {
      int dx = x - cx, dy = y - cy;
      EXPECT_NEAR(std::hypot(dx, dy), radius, 0.5 + 1e-9) << dx << "," << dy;
      // Left to right, top to bottom and across the diagonal: as every pixel is put to the test,
      // these three together cover all eight octants.
      for (auto [mx, my] : {std::pair{-dx, dy}, {dx, -dy}, {dy, dx}}) {
        EXPECT_TRUE(pixels.count({cx + mx, cy + my})) << dx << "," << dy;
      }
    }
    EXPECT_TRUE(pixels.count({cx + radius, cy}));
    EXPECT_TRUE(pixels.count({cx, cy - radius}));
  }
}

TEST_F(RasterTest, BarFillsAndRectangleOutlinesExactlyTheirCorners) {
  graphics.SetBackgroundColour(0);
  graphics.SetFillStyle(FillStyle::Solid, 6);
  graphics.Bar(120, 90, 20, 30);  // corners in either order
  // Both corners belong to the bar: 120 - 20 + 1 = 101 columns by 90 - 30 + 1 = 61 rows.
  EXPECT_EQ(PixelsOfColour(screen, 6).size(), 101u * 61u);
  InkBox bar = InkOf(screen, 0);
  EXPECT_EQ(bar.left, 20);
  EXPECT_EQ(bar.top, 30);
  EXPECT_EQ(bar.right, 120);
  EXPECT_EQ(bar.bottom, 90);

  screen.Fill(0);
  graphics.SetColour(3);
  graphics.Rectangle(20, 30, 120, 90);
  PixelSet outline = PixelsOfColour(screen, 3);
  // Two full rows of 101 and two sides of 59, rows 31 to 89, so the corners are counted once.
  EXPECT_EQ(outline.size(), 2u * 101u + 2u * 59u);
  for (auto [x, y] : outline) EXPECT_TRUE(x == 20 || x == 120 || y == 30 || y == 90);
  EXPECT_TRUE(outline.count({20, 30}) && outline.count({120, 90}));
}

TEST_F(RasterTest, HeavyCrossHatchIsAScreenAlignedEightByEightPattern) {
  graphics.SetBackgroundColour(1);
  graphics.SetFillStyle(FillStyle::HeavyCrossHatch, 4);
  graphics.Bar(0, 0, 7, 7);
  // Its left edge, 67, is not a multiple of 8, so a pattern that started at the bar's own corner
  // would show: pixel (67, 5) must equal (3, 5) of the first cell.
  graphics.Bar(67, 5, 200, 90);  // elsewhere, the same grid
  for (int y = 5; y <= 90; ++y) {
    for (int x = 67; x <= 200; ++x) ASSERT_EQ(screen.Get(x, y), screen.Get(x % 8, y % 8));
  }
  int hatched = 0;
  bool falling = false, rising = false;
  for (int y = 0; y < 8; ++y) {
    int rowHatched = 0, columnHatched = 0;
    for (int x = 0; x < 8; ++x) {
      ASSERT_TRUE(screen.Get(x, y) == 4 || screen.Get(x, y) == 1);
      rowHatched += screen.Get(x, y) == 4;
      // Swapped arguments: this counts column y while the line above counts row y.
      columnHatched += screen.Get(y, x) == 4;
      if (screen.Get(x, y) != 4) continue;
      // Looks for diagonal neighbours in the second bar, where the pattern goes on past the cell:
      // x = 7 reads column 80 and, for rising, y = 0 reads row 7, both inside the bar.
      falling = falling || screen.Get(72 + x + 1, 8 + y + 1) == 4;
      rising = rising || screen.Get(72 + x + 1, 8 + y - 1) == 4;
    }
    // Crossing lines: no row or column of the cell is all hatch or all background.
    EXPECT_GT(rowHatched, 0);
    EXPECT_LT(rowHatched, 8);
    EXPECT_GT(columnHatched, 0);
    EXPECT_LT(columnHatched, 8);
    hatched += rowHatched;
  }
  EXPECT_TRUE(falling && rising);
  EXPECT_GE(hatched, 64 / 3);  // heavy: a good part of the area
  EXPECT_LE(hatched, 64 * 2 / 3);
}

TEST_F(RasterTest, EllipseArcRunsCounterClockwiseBetweenItsAngles) {
  const int cx = 320, cy = 240, a = 150, b = 80;
  graphics.SetColour(15);
  graphics.EllipseArc(cx, cy, 0, 360, a, b);
  const PixelSet full = PixelsOfColour(screen, 15);
  EXPECT_TRUE(full.count({cx + a, cy}) && full.count({cx, cy - b}) && full.count({cx - a, cy}) &&
              full.count({cx, cy + b}));

  struct Case {
    int start, end;
    std::function<bool(int dx, int up)> inside;
  };
  // The screen's y grows downwards, so up is taken as cy - y and 90 degrees is at the top. Pixels
  // on an axis belong to the arcs on both sides of it, as an arc includes both its ends. At
  // multiples of 90 degrees the flattening of the ellipse does not move the limits.
  const Case cases[] = {
      {0, 90, [](int dx, int up) { return dx >= 0 && up >= 0; }},
      {90, 180, [](int dx, int up) { return dx <= 0 && up >= 0; }},
      {180, 360, [](int, int up) { return up <= 0; }},
      {-90, 0, [](int dx, int up) { return dx >= 0 && up <= 0; }},
      {270, 450, [](int dx, int) { return dx >= 0; }},  // through 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
    screen.Fill(0);
    graphics.EllipseArc(cx, cy, c.start, c.end, a, b);
    PixelSet arc = PixelsOfColour(screen, 15);
    PixelSet expected;
    for (auto [x, y] : full) {
      // Taken from the full ellipse, so an arc has to plot the very same pixels and not merely
      // ones near by.
      if (c.inside(x - cx, cy - y)) expected.insert({x, y});
    }
    EXPECT_EQ(arc, expected);
  }
}

TEST_F(RasterTest, FilledEllipseIsSolidInsideItsOutline) {
  graphics.SetBackgroundColour(0);
  graphics.SetFillStyle(FillStyle::Solid, 8);
  graphics.SetColour(15);
  graphics.FillEllipse(319, 150, 289, 100);
  InkBox box = InkOf(screen, 0);
  EXPECT_EQ(box.left, 30);
  EXPECT_EQ(box.right, 608);
  EXPECT_EQ(box.top, 50);
  EXPECT_EQ(box.bottom, 250);
  for (int y = box.top; y <= box.bottom; ++y) {
    // first stays -1 in a row with no ink, and the assertion has to catch that before column -1 is
    // read.
    int first = -1, last = -1;
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.Get(x, y) == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    ASSERT_GE(first, 0) << y;
    EXPECT_EQ(screen.Get(first, y), 15);
    EXPECT_EQ(screen.Get(last, y), 15);
    for (int x = first; x <= last; ++x) ASSERT_NE(screen.Get(x, y), 0) << x << "," << y;
  }
  // The rows above would also pass if the whole ellipse were in the outline's colour; the centre
  // shows the fill.
  EXPECT_EQ(screen.Get(319, 150), 8);
}

TEST_F(RasterTest, FloodFillFillsTheEnclosedRegionUpToTheBorder) {
  screen.Fill(1);
  graphics.SetColour(0);
  // The circle spans columns 7 to 461 and rows 23 to 477, so the whole rim is on the screen to
  // hold the fill.
  graphics.Circle(234, 250, 227);          // the disk's rim
  graphics.Rectangle(200, 220, 260, 280);  // an island, also in the border colour
  screen.Set(150, 250, 9);                 // a pixel of another colour is filled over
  graphics.SetFillStyle(FillStyle::Solid, 0);
  graphics.FloodFill(100, 250, 0);
  auto inIsland = [](int x, int y) { return x > 200 && x < 260 && y > 220 && y < 280; };
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      double d = std::hypot(x - 234, y - 250);
      int colour = screen.Get(x, y);
      // Pixels between 226.5 and 227.5 from the centre go unchecked, as the rim may or may not
      // take them.
      if (d > 227.5 || inIsland(x, y)) {
        ASSERT_EQ(colour, 1) << x << "," << y;
      } else if (d < 226.5) {
        ASSERT_EQ(colour, 0) << x << "," << y;
      }
    }
  }
  // The island on its own, with the hatch.
  graphics.SetBackgroundColour(1);
  graphics.SetFillStyle(FillStyle::HeavyCrossHatch, 4);
  graphics.FloodFill(230, 250, 0);
  graphics.Bar(0, 0, 7, 7);  // the pattern, for comparison
  for (int y = 221; y < 280; ++y) {
    for (int x = 201; x < 260; ++x) ASSERT_EQ(screen.Get(x, y), screen.Get(x % 8, y % 8));
  }
  // The hatch must stop at the island's outline: (100, 250) is in the disk, (200, 250) on the
  // outline itself.
  EXPECT_EQ(screen.Get(100, 250), 0);
  EXPECT_EQ(screen.Get(200, 250), 0);
}

TEST_F(RasterTest, FloodFillOfTheWholeScreenEnds) {
  // No border anywhere, and the fill colour is the colour already there: a fill that judged
  // its progress by colour alone would never end.
  screen.Fill(5);
  graphics.SetFillStyle(FillStyle::Solid, 5);
  graphics.FloodFill(320, 240, 0);
  EXPECT_EQ(PixelsOfColour(screen, 5).size(), static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  graphics.SetFillStyle(FillStyle::Solid, 2);
  graphics.FloodFill(0, 0, 0);
  EXPECT_EQ(PixelsOfColour(screen, 2).size(), static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  // A seed on the border colour or off the screen does nothing.
  graphics.SetFillStyle(FillStyle::Solid, 7);
  // The last fill left the whole screen in 2, so with 2 as the border the seed sits on it.
  graphics.FloodFill(10, 10, 2);
  graphics.FloodFill(-5, 10, 0);
  EXPECT_TRUE(PixelsOfColour(screen, 7).empty());
}

TEST_F(RasterTest, ShapesFarOutsideTheScreenAreClipped) {
  graphics.SetColour(15);
  graphics.Line(-30000, -30000, 30000, 30000);
  PixelSet diagonal = PixelsOfColour(screen, 15);
  // Only x = y from 0 to 479 is on the screen, one pixel a row.
  EXPECT_EQ(diagonal.size(), 480u);
  for (auto [x, y] : diagonal) EXPECT_EQ(x, y);

  screen.Fill(0);
  // The ends are 2^32 - 1 apart, more than an int holds, so the line's length needs wider
  // arithmetic.
  graphics.Line(INT_MIN, 7, INT_MAX, 7);
  EXPECT_EQ(PixelsOfColour(screen, 15).size(), 640u);

  // A huge circle whose top passes through the screen's centre.
  screen.Fill(0);
  graphics.Circle(320, 30240, 30000);
  PixelSet arc = PixelsOfColour(screen, 15);
  EXPECT_TRUE(arc.count({320, 240}));
  for (auto [x, y] : arc) EXPECT_NEAR(std::hypot(x - 320, y - 30240), 30000, 0.5 + 1e-6);
  // The arc crosses the whole width: 320 columns from its top it has dropped only about 320 * 320
  // / 60000 = 1.7 rows.
  EXPECT_GT(arc.size(), 600u);

  // Shapes around the screen but not on it leave it alone.
  screen.Fill(0);
  graphics.Rectangle(-30000, -30000, 30000, 30000);
  graphics.Circle(0, 0, INT_MAX);
  graphics.Circle(-30000, 240, 100);
  graphics.EllipseArc(30000, -30000, 0, 360, 30000, 20000);
  graphics.Line(-30000, 500, 30000, 900);
  graphics.EllipseArc(-30000, 240, 0, 360, 0, INT_MAX);
  EXPECT_TRUE(PixelsOfColour(screen, 15).empty());
  graphics.EllipseArc(320, 240, 0, 360, INT_MAX, 0);  // flat: a row across the screen
  EXPECT_EQ(PixelsOfColour(screen, 15).size(), 640u);
  screen.Fill(0);

  graphics.SetFillStyle(FillStyle::Solid, 3);
  graphics.FillEllipse(320, 240, 30000, 30000);
  EXPECT_EQ(PixelsOfColour(screen, 3).size(), static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  screen.Fill(0);
  graphics.Bar(-30000, 470, 30000, 30000);
  EXPECT_EQ(PixelsOfColour(screen, 3).size(), 640u * 10u);
}

TEST_F(RasterTest, PixelsAreClippedAndIgnoreTheWriteMode) {
  graphics.SetWriteMode(WriteMode::ExclusiveOr);
  graphics.PutPixel(639, 479, 12);
  // The same pixel a second time: under exclusive-or it would go back to what it was.
  graphics.PutPixel(639, 479, 12);
  graphics.PutPixel(640, 10, 12);
  graphics.PutPixel(-1, -1, 12);
  EXPECT_EQ(graphics.GetPixel(639, 479), 12);
  EXPECT_EQ(graphics.GetPixel(640, 10), 0);
  // One pixel in all: (640, 10) must not wrap round to column 0 of the next row.
  EXPECT_EQ(PixelsOfColour(screen, 12).size(), 1u);
}

}  // namespace
}  // namespace gyro
