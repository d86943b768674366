// Lines and circles plotted straight into the framebuffer against the plain rasterisation,
// which makes a sorted list of pixels first: the same pixels in copy and exclusive-or mode,
// for shapes on the screen, around it and far outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "graphics_fixture.h"
#include "reference_raster.h"

namespace gyro {
namespace {

// Holds two framebuffers that start alike: the fixture's screen, which the primitives draw on, and
// expected, which Plot updates from the reference's lists. Neither is cleared between shapes, so
// each shape lands on what the earlier ones left.
class OutlineIdentityTest : public ::testing::Test, public GraphicsFixture {
 protected:
  OutlineIdentityTest() {
    // A background that is not one colour, so that exclusive-or mistakes show.
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        screen.Set(x, y, (x / 3 + y / 5) % 16);
        expected.Set(x, y, (x / 3 + y / 5) % 16);
      }
    }
  }

  // Takes the list by value, as it sorts it and drops repeats. In exclusive-or mode a pixel listed
  // twice would otherwise flip twice and come out unchanged. Each entry must be a pixel on the
  // screen, numbered row by row.
  void Plot(PixelList pixels, int colour, bool exclusiveOr) {
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    for (int pixel : pixels) {
      const int x = pixel % kScreenWidth, y = pixel / kScreenWidth;
      expected.Set(x, y, exclusiveOr ? expected.Get(x, y) ^ colour : colour);
    }
  }

  // Range 0 gives values on the screen or close around it, 1 values mostly far off it, and the
  // rest the whole span of int, where differences may no longer fit an int.
  int Coordinate(int range) {
    switch (range) {
      case 0:
        return std::uniform_int_distribution<int>(-60, 700)(random);
      case 1:
        return std::uniform_int_distribution<int>(-40000, 40000)(random);
      default:
        return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(random);
    }
  }

  Framebuffer expected;
  // A fixed seed, so that the shape number in a failure message names the same shape on the next
  // run.
  std::mt19937 random{5};
};

TEST_F(OutlineIdentityTest, LinesAndCirclesMatchThePlainRasterisation) {
  for (bool exclusiveOr : {false, true}) {
    graphics.SetWriteMode(exclusiveOr ? WriteMode::ExclusiveOr : WriteMode::Copy);
    for (int i = 0; i < 6000; ++i) {
      const int colour = i % 16;
      graphics.SetColour(colour);
      PixelList pixels;
      // The last digit of i picks the range: 0 to 7 give 0, 8 gives 1 and 9 gives 2. Lines have
      // even i and circles odd, so lines meet ranges 0 and 1, circles 0 and 2.
      const int range = i % 10 < 7 ? 0 : i % 10 - 7;
      if (i % 2 == 0) {
        const int x1 = Coordinate(range), y1 = Coordinate(range);
        // Also points, and lines along the axes and the diagonals.
        int x2 = Coordinate(range), y2 = Coordinate(range);
        if (i % 12 == 0) x2 = x1;
        if (i % 12 == 4) y2 = y1;
        // With ends between -60 and 700, y2 lies between -820 and 1460, so the sum cannot
        // overflow.
        if (i % 12 == 8 && range == 0) y2 = y1 + (x2 - x1);
        graphics.Line(x1, y1, x2, y2);
        reference::LinePixels(x1, y1, x2, y2, pixels);
      } else {
        const int x = Coordinate(range), y = Coordinate(range);
        // Radii of -1 and 0 come up too: whatever the reference lists for them is what Circle must
        // plot.
        const int radius = range == 0 ? std::uniform_int_distribution<int>(-1, 700)(random)
                                      : std::uniform_int_distribution<int>(0, INT_MAX)(random);
        graphics.Circle(x, y, radius);
        reference::CirclePixels(x, y, radius, pixels);
      }
      Plot(pixels, colour, exclusiveOr);
      ASSERT_EQ(screen.pixels(), expected.pixels())
          << "shape " << i << " exclusive-or " << exclusiveOr;
    }
  }
}

// Circles and lines wholly on the screen skip the clipping: those that just touch an edge,
// and those one pixel over it, which must still be clipped.
TEST_F(OutlineIdentityTest, ShapesAtTheScreensEdgesMatchThePlainRasterisation) {
  struct Circle {
    int x, y, radius;
  };
  // Circle {539, 379, 100} ends exactly at column 639 and row 479; {320, 240, 240} reaches row
  // 480, one too far, and with radius 239 it fits.
  const Circle circles[] = {{100, 100, 100}, {539, 379, 100}, {320, 240, 240}, {320, 240, 239},
                            {99, 200, 100},  {540, 200, 100}, {300, 99, 100},  {300, 380, 100},
                            {0, 0, 0},       {639, 479, 0},   {639, 479, 1},   {320, 240, 0}};
  struct Line {
    int x1, y1, x2, y2;
  };
  // The first four lines end on the edges; the next four have one end a single pixel beyond: x =
  // -1, x = 640, y = -1 and y = 480.
  const Line lines[] = {{0, 0, 639, 479},   {639, 0, 0, 479},   {0, 5, 639, 6},  {5, 0, 6, 479},
                        {-1, 5, 639, 6},    {0, 5, 640, 6},     {5, -1, 6, 479}, {5, 0, 6, 480},
                        {639, 479, 639, 0}, {10, 479, 630, 478}};
  for (bool exclusiveOr : {false, true}) {
    graphics.SetWriteMode(exclusiveOr ? WriteMode::ExclusiveOr : WriteMode::Copy);
    int colour = 3;
    for (const Circle& c : circles) {
      graphics.SetColour(colour = (colour + 7) % 16);
      graphics.Circle(c.x, c.y, c.radius);
      PixelList pixels;
      reference::CirclePixels(c.x, c.y, c.radius, pixels);
      Plot(pixels, colour, exclusiveOr);
      ASSERT_EQ(screen.pixels(), expected.pixels()) << "circle " << c.x << ", " << c.y << " r "
                                                    << c.radius << " exclusive-or " << exclusiveOr;
    }
    for (const Line& l : lines) {
      graphics.SetColour(colour = (colour + 7) % 16);
      graphics.Line(l.x1, l.y1, l.x2, l.y2);
      PixelList pixels;
      reference::LinePixels(l.x1, l.y1, l.x2, l.y2, pixels);
      Plot(pixels, colour, exclusiveOr);
      ASSERT_EQ(screen.pixels(), expected.pixels()) << "line " << l.x1 << ", " << l.y1 << " to "
                                                    << l.x2 << ", " << l.y2;
    }
  }
}

TEST_F(OutlineIdentityTest, PlottingThatChangesNothingLeavesTheVersion) {
  graphics.SetColour(0);
  graphics.SetWriteMode(WriteMode::ExclusiveOr);
  std::uint64_t version = screen.version();
  // Any colour exclusive-or 0 is itself, so these two shapes cover many pixels without changing
  // one.
  graphics.Line(0, 0, 639, 479);
  graphics.Circle(320, 240, 100);
  EXPECT_EQ(screen.version(), version);

  graphics.SetWriteMode(WriteMode::Copy);
  graphics.SetColour(9);
  graphics.Line(0, 0, 639, 479);
  // The background at (0, 0) is 0, so at least that pixel turns to 9 and the version must rise.
  EXPECT_GT(screen.version(), version);
  version = screen.version();
  graphics.Line(0, 0, 639, 479);  // the same pixels again
  EXPECT_EQ(screen.version(), version);
}

}  // namespace
}  // namespace gyro
