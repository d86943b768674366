// The renaming items of the point and ideal point groups, which share one pick, driven from
// the program entry.
#include "figure_run.h"

namespace gyro {
namespace {

class RenameItemTest : public FigureRunTest {};

// While the item waits for a point to rename, a click on another item of the menu chooses
// that item, whichever poll of the group's pass the press comes on.
TEST_F(RenameItemTest, AClickOnTheMenuWhileThePickWaitsChoosesThatItem) {
  struct Case {
    int group, renameItem;
    const char* secondItemPrompt;  // of item 2, which the click chooses
  };
  const Case cases[] = {{kPoints, 8, "Enter the radius for the new point."},
                        {kIdealPoints, 4, "Enter the angle."}};
  // More polls than one pass of the group makes with the pointer on its menu.
  constexpr int kOffsets = 60;
  for (const Case& c : cases) {
    PrepareWorkingScreen();
    Then(Open(c.group) + Choose(c.group, 2) + Type("1") + (c.group == kPoints ? Type("0") : ""));
    for (int offset = 0; offset < kOffsets; ++offset) {
      Then(Choose(c.group, c.renameItem) + "move " + layout.At(c.group, 2) + "\nwait " +
           std::to_string(offset + 1) + "\ndown left\nwait 5\nup left\nwait 50");
      Check([this, c, offset] {
        EXPECT_EQ(LastMessage(), c.secondItemPrompt) << "group " << c.group << ", " << offset;
      });
    }
    EXPECT_EQ(Run(), 0);
  }
}

}  // namespace
}  // namespace gyro
