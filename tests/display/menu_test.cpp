/*
 * Checks the menu's layout and its drawing by reading box fields and single screen pixels. The
 * fixture builds one menu before each test without drawing it, so a test that needs it on screen
 * calls DrawMenu first. Highlighting then runs in two steps: SetHighlight marks a box as changed,
 * and RefreshMenu redraws marked boxes and clears their marks.
 */
#include "display/menu.h"

#include <array>
#include <string>

#include "display_fixture.h"

namespace gyro {
namespace {

constexpr int kLightRed = 12;

class MenuTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // The title becomes box 0 and the strings become boxes 1 to 10, so EXIT is item 10 and the
    // empty strings are items 4 to 9.
    BuildMenu(display, 469, 60, 165, kLightRed, kDarkGray,
              {"Plot point with mouse", "Plot midpoint", "Plot foot", "", "", "", "", "", "",
               "EXIT"},
              "POINT OPERATIONS", menu);
  }
  // The fill colour just inside a box's frame, left of its text.
  int FillOf(int item) {
    // Column x - 3 lies between the frame at x - 5 and the text at x, and row y + 1 is the first
    // below the frame's top line.
    const TextBox& box = menu.boxes[item];
    return Pixel(box.x - 3, box.y + 1);
  }
  Menu menu;
};

TEST_F(MenuTest, ItemsStackBelowTheTitleAndEmptyItemsTakeNoRoom) {
  const std::array<TextBox, 11>& boxes = menu.boxes;
  EXPECT_EQ(menu.x, 469);
  EXPECT_EQ(menu.y, 60);
  EXPECT_EQ(boxes[0].y, 61);
  EXPECT_EQ(boxes[0].fore, kDarkGray);  // the title shows the item colours exchanged
  EXPECT_EQ(boxes[0].back, kLightRed);
  // A box covers rows y to y + height inclusive: the title ends at 61 + height, the next row stays
  // free, and item 1 starts at 63 + height.
  EXPECT_EQ(boxes[1].y, 63 + boxes[0].height);  // one free row below the title's frame
  EXPECT_EQ(boxes[1].fore, kLightRed);
  EXPECT_EQ(boxes[1].back, kDarkGray);
  EXPECT_EQ(boxes[2].y, boxes[1].y + boxes[1].height + 1);
  EXPECT_EQ(boxes[3].y, boxes[2].y + boxes[2].height + 1);
  for (int i = 4; i <= 9; ++i) {
    // An empty item has height 2, so starting 2 rows higher makes it end on the bottom line of
    // item 3. Item 10 can then follow one row below, as if items 4 to 9 were not there.
    EXPECT_EQ(boxes[i].y, boxes[3].y + boxes[3].height - 2) << i;
    EXPECT_EQ(boxes[i].height, 2) << i;
  }
  EXPECT_EQ(boxes[10].y, boxes[3].y + boxes[3].height + 1);
  EXPECT_GT(boxes[10].height, 2);
  EXPECT_EQ(&MenuItem(10, menu), &boxes[10]);
  EXPECT_EQ(&MenuItem(0, menu), &boxes[0]);
}

TEST_F(MenuTest, DrawShowsHighlightedItemsInverse) {
  menu.boxes[3].highlighted = true;
  DrawMenu(display, menu);
  EXPECT_EQ(FillOf(0), kLightRed);
  EXPECT_EQ(FillOf(1), kDarkGray);
  EXPECT_EQ(FillOf(3), kLightRed);
  EXPECT_EQ(Pixel(menu.boxes[3].x - 5, menu.boxes[3].y), kDarkGray);  // inverse frame
  EXPECT_EQ(FillOf(10), kDarkGray);
  EXPECT_EQ(Pixel(menu.boxes[2].x - 5, menu.boxes[2].y), kLightRed);
  EXPECT_TRUE(platform.mouse.Visible());
}

TEST_F(MenuTest, RefreshRedrawsOnlyChangedItemsExceptTheOneNamed) {
  DrawMenu(display, menu);
  SetHighlight(true, menu.boxes[1]);
  SetHighlight(true, menu.boxes[2]);
  RefreshMenu(display, 2, menu);
  EXPECT_EQ(FillOf(1), kLightRed);
  EXPECT_FALSE(menu.boxes[1].changed);
  EXPECT_EQ(FillOf(2), kDarkGray);  // excepted: still drawn normally, still marked
  EXPECT_TRUE(menu.boxes[2].changed);

  // Item 2 kept its mark while it was excepted, so this call, which names box 0 instead, still
  // finds it to redraw.
  RefreshMenu(display, 0, menu);
  EXPECT_EQ(FillOf(2), kLightRed);
  const std::uint64_t before = Version();
  RefreshMenu(display, 0, menu);  // nothing changed since
  EXPECT_EQ(Version(), before);

  SetHighlight(false, menu.boxes[1]);
  RefreshMenu(display, 0, menu);
  EXPECT_EQ(FillOf(1), kDarkGray);
}

TEST_F(MenuTest, HideErasesEveryBoxAndShowsThePointer) {
  DrawMenu(display, menu);
  // The pointer is hidden first so that its being visible at the end is the work of HideMenu.
  HidePointer(display);
  HideMenu(display, menu);
  const int bottom = menu.boxes[10].y + menu.boxes[10].height;
  // Columns 464 to 639 are the full frame width, 469 - 5 to 469 + 165 + 5, and the rows include
  // the gaps between boxes. ASSERT stops at the first wrong pixel.
  for (int y = menu.boxes[0].y; y <= bottom; ++y) {
    for (int x = 464; x <= 639; ++x) ASSERT_EQ(Pixel(x, y), kBlue) << x << "," << y;
  }
  EXPECT_TRUE(platform.mouse.Visible());
}

}  // namespace
}  // namespace gyro
