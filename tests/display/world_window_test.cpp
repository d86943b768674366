/*
 * Checks the conversion between world coordinates and screen pixels in both directions, and the
 * mouse reading built on it. The tests work on the fixture's display with its start-up window.
 * Known pixels are pinned first, then the round trip from world to pixel and back, then values
 * that fit no pixel. The last two tests place the mouse and check the world position read from it
 * and the disk tests that depend on that position.
 */
#include "display/world_window.h"

#include <cmath>
#include <limits>

#include "display_fixture.h"

namespace gyro {
namespace {

class WorldWindowTest : public DisplayTest {};

long double L(Real v) { return static_cast<long double>(v); }

TEST_F(WorldWindowTest, StartUpWindowPutsTheDiskAtTheLeftOfTheScreen) {
  const WorldWindow& w = display.window;
  struct Case {
    const char* what;
    Real world;
    bool vertical;
    int pixel;
  };
  // One world unit is about 227 pixels on both axes. For x 0, (0 + 1.0324008) * 227.01 is about
  // 234.4, hence column 234. Rows grow downwards, so ymax is row 0.
  const Case cases[] = {
      {"xmin", w.xmin, false, 0},   {"xmax", w.xmax, false, 639}, {"ymax", w.ymax, true, 0},
      {"ymin", w.ymin, true, 479},  {"x 0", Real(0), false, 234}, {"y 0", Real(0), true, 250},
      {"x -1", Real(-1), false, 7}, {"x 1", Real(1), false, 461}, {"y 1", Real(1), true, 23},
      {"y -1", Real(-1), true, 477},
  };
  for (const Case& c : cases) {
    const int pixel = c.vertical ? ScreenY(display, c.world) : ScreenX(display, c.world);
    EXPECT_EQ(pixel, c.pixel) << c.what;
  }
  EXPECT_NEAR(L(w.xmin), -1.0324008L, 1e-6L);
  EXPECT_NEAR(L(w.xmax), 1.7824008L, 1e-6L);
  EXPECT_EQ(ScreenLength(display, Real(1)), 227);
}

TEST_F(WorldWindowTest, ScreenAndWorldAgreeToHalfAPixel) {
  // Taken from the height but used for x too, which holds only while both axes share one scale.
  // The 1e-9 added below leaves room for floating-point error.
  const long double halfPixel = L(display.window.ymax - display.window.ymin) / 479 / 2;
  for (int i = 0; i <= 200; ++i) {
    const Real x = display.window.xmin + (display.window.xmax - display.window.xmin) * Real(i) /
                                             Real(200);
    const Real y = display.window.ymin + (display.window.ymax - display.window.ymin) * Real(i) /
                                             Real(200);
    EXPECT_LE(std::fabs(L(WorldX(display, ScreenX(display, x)) - x)), halfPixel + 1e-9L) << i;
    EXPECT_LE(std::fabs(L(WorldY(display, ScreenY(display, y)) - y)), halfPixel + 1e-9L) << i;
  }
}

TEST_F(WorldWindowTest, FarAndNonFiniteValuesGiveSafePixels) {
  // About 227 million pixels, so results stop at the 16-bit limits; y swaps the signs because rows
  // grow downwards.
  const Real huge = Real(1e6);
  EXPECT_EQ(ScreenX(display, huge), 32767);
  EXPECT_EQ(ScreenX(display, -huge), -32768);
  EXPECT_EQ(ScreenY(display, huge), -32768);
  EXPECT_EQ(ScreenY(display, -huge), 32767);
  EXPECT_EQ(ScreenX(display, NotANumber<Real>()), 0);
  EXPECT_EQ(ScreenLength(display, InfiniteReal<Real>()), 32767);
  EXPECT_EQ(ScreenXOf(display, ComplexUndefined<Real>()), 0);
}

TEST_F(WorldWindowTest, PointerPositionReadsXThenYInTwoPolls) {
  // The mouse moves between the two reads: x comes from the first, y from the second.
  backend.queued = {{100, 200}, {300, 400}};
  const ExtComplex p = PointerPosition(display);
  EXPECT_EQ(backend.polls, 2);
  EXPECT_TRUE(CEqual(p, MakeComplex(WorldX(display, 100), WorldY(display, 400))));
}

TEST_F(WorldWindowTest, PointerInsideTestsUseThePointersWorldPosition) {
  struct Case {
    int x, y;
    bool inDisk, wellInside;
  };
  // World x -1 rounds to column 7, but column 7 converts back to about -1.0016, which is outside
  // the disk.
  const Case cases[] = {
      {234, 250, true, true},    // the centre of the disk
      {460, 250, true, false},   // about 0.994 from the centre
      {462, 250, false, false},  // just beyond the rim
      {7, 250, false, false},    // the left rim pixel lies a little outside
  };
  for (const Case& c : cases) {
    PointAt(c.x, c.y);
    EXPECT_EQ(PointerInDisk(display), c.inDisk) << c.x << "," << c.y;
    EXPECT_EQ(PointerWellInside(display), c.wellInside) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace gyro
