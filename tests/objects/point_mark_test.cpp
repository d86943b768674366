/*
 * Checks that a mark taken of a box of the screen notices later changes to its pixels, even when
 * the box crosses or misses the screen's edges. Both tests use one table: boxes wholly outside
 * must stay inert, and those with a visible part must react to a pixel inside it but not to its
 * neighbour.
 */
#include "objects/point_mark.h"

#include <gtest/gtest.h>

namespace gyro {
namespace {

// All four edges belong to the box; onScreen is true when at least one of its pixels is on the
// screen.
struct Box {
  const char* where;
  int left, top, right, bottom;
  bool onScreen;
};

// Boxes past every edge of the screen, wholly and in part: a label can sit anywhere a point's
// screen position puts it.
constexpr Box kBoxes[] = {
    {"inside", 100, 100, 120, 110, true},
    {"across the left edge", -30, 100, 4, 110, true},
    {"across the bottom right corner", 630, 470, 700, 500, true},
    {"left of the screen", -40, 100, -20, 110, false},
    {"right of the screen", 650, 100, 670, 110, false},
    {"above the screen", 100, -30, 120, -10, false},
    {"below the screen", 100, 490, 120, 500, false},
    {"beyond the int16 corner", 32000, 32000, 32767, 32767, false},
};

TEST(PointMarkTest, ABoxOffTheScreenHoldsNothingAndNeverOverlaps) {
  Framebuffer screen;
  PointMark onScreen;
  // This mark covers the whole screen, so overlapping it means the same as having a visible part.
  onScreen.Take(screen, 0, 0, kScreenWidth - 1, kScreenHeight - 1);
  for (const Box& box : kBoxes) {
    PointMark mark;
    mark.Take(screen, box.left, box.top, box.right, box.bottom);
    mark.Retake(screen);
    EXPECT_FALSE(mark.Overdrawn(screen)) << box.where;
    EXPECT_EQ(mark.Overlaps(onScreen), box.onScreen) << box.where;
    EXPECT_EQ(onScreen.Overlaps(mark), box.onScreen) << box.where;
  }
}

TEST(PointMarkTest, APixelChangedInTheVisiblePartOfTheBoxIsSeen) {
  for (const Box& box : kBoxes) {
    if (!box.onScreen) continue;
    Framebuffer screen;
    PointMark mark;
    mark.Take(screen, box.left, box.top, box.right, box.bottom);
    // The last visible column: for the corner box, right is 700 and x becomes kScreenWidth - 1.
    // The write at x + 1 then falls off the screen.
    const int x = box.right < kScreenWidth ? box.right : kScreenWidth - 1;
    const int y = box.bottom < kScreenHeight ? box.bottom : kScreenHeight - 1;
    screen.Set(x + 1, y, 9);  // beside the box
    EXPECT_FALSE(mark.Overdrawn(screen)) << box.where;
    screen.Set(x, y, 9);
    EXPECT_TRUE(mark.Overdrawn(screen)) << box.where;
    // Taking the pixels again makes the changed one the new reference.
    mark.Retake(screen);
    EXPECT_FALSE(mark.Overdrawn(screen)) << box.where;
  }
}

}  // namespace
}  // namespace gyro
