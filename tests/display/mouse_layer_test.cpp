/*
 * Checks how the pointer calls of the display layer act on the mouse driver, with a backend whose
 * buttons, position and presence the tests set directly. Calls go in through Display, and results
 * are read back from the platform's mouse, from the backend's records or from the layer's own
 * queries. The cases cover nested hides, button numbers, pixel and text-cell coordinates, the
 * driver reset and a driver that is absent.
 */
#include "display/mouse_layer.h"

#include <utility>

#include "display_fixture.h"

namespace gyro {
namespace {

class MouseLayerTest : public DisplayTest {};

TEST_F(MouseLayerTest, OneShowEndsAnyNumberOfHides) {
  ShowPointer(display);
  ASSERT_TRUE(platform.mouse.Visible());
  for (int i = 0; i < 10; ++i) HidePointer(display);
  EXPECT_FALSE(platform.mouse.Visible());
  EXPECT_FALSE(backend.shown);
  ShowPointer(display);
  EXPECT_TRUE(platform.mouse.Visible());
  EXPECT_TRUE(backend.shown);
}

// The forced show is 100 shows, stopped early once the pointer is visible: up to 100 unmatched
// hides end with one show, and more need another.
TEST_F(MouseLayerTest, OneShowEndsUpToAHundredHides) {
  // Each show takes back at most 100 hides: after 250 hides, two shows leave 50 outstanding and
  // the third ends them. With 101, the first show leaves one.
  for (auto [hides, shows] : {std::pair{1, 1}, {100, 1}, {101, 2}, {250, 3}}) {
    // Starts each case from a visible pointer. Surplus shows must not be saved up, or the hides
    // that follow would be partly cancelled.
    ShowPointer(display);
    for (int i = 0; i < hides; ++i) HidePointer(display);
    // Runs shows - 1 times, so not at all where one show is enough; the last show comes after the
    // loop.
    for (int i = 1; i < shows; ++i) {
      ShowPointer(display);
      EXPECT_FALSE(platform.mouse.Visible()) << hides << " hides, show " << i;
    }
    ShowPointer(display);
    EXPECT_TRUE(platform.mouse.Visible()) << hides << " hides";
    EXPECT_TRUE(backend.shown) << hides << " hides";
  }
}

TEST_F(MouseLayerTest, ButtonsAreNumberedLeftMiddleRight) {
  struct Case {
    bool left, middle, right;
  };
  // One button is down at a time, so two exchanged numbers would fail.
  const Case cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
  for (const Case& c : cases) {
    backend.pointer.left = c.left;
    backend.pointer.middle = c.middle;
    backend.pointer.right = c.right;
    EXPECT_EQ(ButtonDown(display, 0), c.left);
    EXPECT_EQ(ButtonDown(display, 1), c.middle);
    EXPECT_EQ(ButtonDown(display, 2), c.right);
  }
  // With all three buttons down, a false answer for 3 or -1 can come only from the number being
  // out of range.
  backend.pointer.left = backend.pointer.middle = backend.pointer.right = true;
  EXPECT_FALSE(ButtonDown(display, 3));
  EXPECT_FALSE(ButtonDown(display, -1));
}

TEST_F(MouseLayerTest, PositionsAndTravelLimitsAreScreenPixels) {
  SetPointerPosition(display, 234, 250);
  EXPECT_EQ(PointerX(display), 234);
  EXPECT_EQ(PointerY(display), 250);
  EXPECT_TRUE(CEqual(PointerPosition(display),
                     MakeComplex(WorldX(display, 234), WorldY(display, 250))));

  // x1 and x2 limit the horizontal travel, y1 and y2 the vertical.
  SetPointerRange(display, 10, 20, 30, 40);
  // The range is passed as left, top, right, bottom. A pointer at (0, 0) therefore reads as (10,
  // 20), and one at (600, 400) as (30, 40).
  PointAt(0, 0);
  EXPECT_EQ(PointerX(display), 10);
  EXPECT_EQ(PointerY(display), 20);
  PointAt(600, 400);
  EXPECT_EQ(PointerX(display), 30);
  EXPECT_EQ(PointerY(display), 40);
}

TEST_F(MouseLayerTest, PositionsAreTextCellsOutsideGraphicsMode) {
  // Once graphics mode is closed, positions count cells of 8 x 8 pixels from 1. Pixel row 57 gives
  // 57 div 8 + 1 = 8.
  platform.graphics.Close();
  PointAt(100, 57);
  EXPECT_EQ(PointerX(display), 13);  // 100 div 8 + 1
  EXPECT_EQ(PointerY(display), 8);
  // Setting a cell moves the pointer to the cell's top-left pixel: row 4 becomes (4 - 1) x 8 = 24.
  SetPointerPosition(display, 3, 4);
  EXPECT_EQ(backend.pointer.x, 16);  // (3 - 1) x 8
  EXPECT_EQ(backend.pointer.y, 24);
}

TEST_F(MouseLayerTest, PresenceCheckResetsAnInstalledDriver) {
  // Moved away from the centre first, so that the position (320, 240) below shows the reset took
  // place.
  PointAt(5, 6);
  HidePointer(display);
  EXPECT_TRUE(MousePresent(display));
  EXPECT_FALSE(display.mouseMissing);
  EXPECT_EQ(backend.pointer.x, 320);  // the reset puts the pointer at the centre
  EXPECT_EQ(backend.pointer.y, 240);
  EXPECT_FALSE(platform.mouse.Visible());
}

TEST(MissingMouseTest, NoCallReachesAMissingDriver) {
  SteeredBackend backend;
  backend.attached = false;
  std::ostringstream textScreen;
  Platform platform{backend, textScreen};
  Display display{platform};
  ASSERT_EQ(platform.graphics.RegisterLinkedDriver(), GraphicsError::Ok);
  ASSERT_EQ(platform.graphics.Start(), GraphicsError::Ok);

  EXPECT_FALSE(MousePresent(display));
  EXPECT_TRUE(display.mouseMissing);
  // Buttons are held down so that the false answers below cannot come from idle buttons.
  backend.pointer.left = backend.pointer.right = true;
  // These counts start after the presence check, so only the calls that follow are measured. Polls
  // are compared with 0 instead, which covers the check as well.
  const int warpsBefore = backend.warps;
  const int visibilityBefore = backend.visibilityCalls;
  HidePointer(display);
  ShowPointer(display);
  EXPECT_FALSE(ButtonDown(display, 0));
  EXPECT_FALSE(ButtonDown(display, 2));
  EXPECT_EQ(PointerX(display), 0);
  EXPECT_EQ(PointerY(display), 0);
  SetPointerPosition(display, 100, 100);
  SetPointerRange(display, 0, 0, 639, 479);
  EXPECT_EQ(backend.polls, 0);
  EXPECT_EQ(backend.warps, warpsBefore);
  EXPECT_EQ(backend.visibilityCalls, visibilityBefore);
}

}  // namespace
}  // namespace gyro
