/*
 * Runs the operation-group loop on a scripted pointer and keyboard and checks pixels, messages and
 * shell state both during the run and after it. The loop call returns only when the group is left,
 * so a test queues its script beforehand and looks inside the run through queued checks or through
 * hooks, which are handed the loop's own state object. The first test goes through the eight real
 * group procedures; the later ones call RunOperationGroup with hooks of their own to isolate
 * choosing, leaving and cancelling. Highlighting is judged by a single pixel of a menu box.
 */
#include "operations/operation_group_loop.h"

#include <string>
#include <vector>

#include "../shell/figure_fixture.h"
#include "operations/operation_groups.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

class OperationGroupLoopTest : public FigureTest {
 protected:
  // Fill of a box, just inside its frame: back when drawn normally, fore when inverse.
  int FillOf(const TextBox& box) const { return Pixel(box.x - 3, box.y + 2); }
  // Gives the "x y" text that follows a move or click in a script. A box with x 500, y 40 and
  // height 20 yields "560 50", a spot halfway down the item.
  std::string PointAtItem(int menu, int item) {
    const TextBox& box = shell->menus[menu].boxes[item];
    return std::to_string(box.x + 60) + " " + std::to_string(box.y + box.height / 2);
  }
  // ActiveGroup is set to a nonzero group first, so the zero that ExpectGroupLeft looks for must
  // come from the run itself.
  void RunGroup(int group, void (*procedure)(Shell&, Menu&)) {
    shell->ActiveGroup = static_cast<std::uint8_t>(group);
    procedure(*shell, shell->menus[group]);
  }
  void ExpectGroupLeft(int group) {
    EXPECT_EQ(shell->ActiveGroup, 0);
    EXPECT_EQ(shell->messageBox.text, kBackToOperationsMessage);
    EXPECT_EQ(FillOf(shell->menus[group].boxes[0]), kBlue);  // the menu is hidden
  }
};

TEST_F(OperationGroupLoopTest, EveryGroupRunsItsMenuUntilQ) {
  struct Case {
    int group;
    void (*procedure)(Shell&, Menu&);
    // Item 1 is active and highlighted after the first passes (the circle group's item 1
    // cancels itself at once in a figure without points).
    bool firstItemActive;
    bool objectCheck;      // each pass begins with the object check
    bool clearsEntryStrip;
  };
  // The flags are expectations, not settings: groups 3 and 4 are the two that empty the entry
  // strip, and group 8 is the one that runs without the object check.
  const Case cases[] = {
      {1, PointOperations, true, true, false},       {2, IdealPointOperations, true, true, false},
      {3, LineOperations, true, true, true},         {4, LineSegOperations, true, true, true},
      {5, CircleOperations, false, true, false},     {6, RayOperations, true, true, false},
      {7, TransformOperations, false, true, false},  {8, DeleteOperations, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    Start("move 300 300\nwait 50");
    std::vector<int> checkModes;
    // Takes the place of the object check and records the mode of each call, so an empty list
    // after the run means that the group did not ask for a check.
    shell->objectCheck = [&checkModes](Shell&, int mode) {
      checkModes.push_back(mode);
      return true;
    };
    // Painting the strip white makes clearing visible: a group that empties it leaves blue at the
    // sampled pixel, the others leave the white.
    graphics().SetFillStyle(FillStyle::Solid, kWhite);
    graphics().Bar(kEntryLeft, kEntryTop, kEntryRight, kEntryBottom);
    const Menu& menu = shell->menus[c.group];
    bool checked = false;
    // Queued here but run from inside RunGroup once the script gets this far, while the menu is
    // still on the screen. The checked flag catches a script that ends before reaching it.
    backend->AppendCheck([&] {
      checked = true;
      EXPECT_EQ(FillOf(menu.boxes[0]), kLightred);  // the title, inverse colours
      EXPECT_EQ(FillOf(menu.boxes[1]), c.firstItemActive ? kLightred : kDarkgray);
      EXPECT_EQ(FillOf(menu.boxes[10]), kDarkgray);
    });
    // Off the disk: plotting an ideal point with the mouse keeps control until then.
    backend->Append("move 620 420\nkey q\nwait 50");
    RunGroup(c.group, c.procedure);
    ExpectGroupLeft(c.group);
    EXPECT_TRUE(checked);
    EXPECT_EQ(!checkModes.empty(), c.objectCheck);
    for (int mode : checkModes) EXPECT_EQ(mode, kGeneralCheckMode);
    EXPECT_EQ(Pixel(kEntryLeft + 3, kEntryTop + 3), c.clearsEntryStrip ? kBlue : kWhite);
  }
}

TEST_F(OperationGroupLoopTest, AChosenItemBecomesActiveAndKeepsItsHighlightedLook) {
  // A left press and release and the Enter key must both choose the item under the pointer, with
  // the same outcome.
  for (const char* choose : {"down left\nup left", "key Enter"}) {
    SCOPED_TRACE(choose);
    Start("wait 10");
    // The pointer leaves the item before the pixels are read, so the inverse look has to last
    // without the pointer on the box.
    backend->Append("move " + PointAtItem(1, 3) + "\n" + choose + "\nmove 300 300\nwait 50");
    const Menu& menu = shell->menus[1];
    bool checked = false;
    backend->AppendCheck([&] {
      checked = true;
      EXPECT_EQ(FillOf(menu.boxes[3]), kLightred);
      EXPECT_EQ(FillOf(menu.boxes[1]), kDarkgray);  // active before, redrawn normally now
    });
    backend->Append("key q\nwait 10");
    std::vector<int> actionItems, chosen;
    OperationGroupHooks hooks;
    hooks.action = [&](Shell&, OperationGroupState& state) {
      // The action runs on pass after pass, so just the changes of the active item are stored:
      // passes with 1, 1, 3, 3 leave {1, 3}. The list in onChoose has no such filter, so {3} also
      // shows that the hook fired once.
      if (actionItems.empty() || actionItems.back() != state.activeItem) {
        actionItems.push_back(state.activeItem);
      }
    };
    hooks.onChoose = [&](Shell&, OperationGroupState&, int item) { chosen.push_back(item); };
    shell->ActiveGroup = 1;
    RunOperationGroup(*shell, shell->menus[1], hooks);
    EXPECT_EQ(actionItems, (std::vector<int>{1, 3}));
    EXPECT_EQ(chosen, std::vector<int>{3});
    ExpectGroupLeft(1);
    EXPECT_TRUE(checked);
  }
}

// Choosing an item, even the active one again, drops its picks; the items that start with a
// text entry get the pointer on the centre of the disk; the entry is emptied where the group
// asks for it.
TEST_F(OperationGroupLoopTest, ChoosingAnItemClearsThePicksAndDoesTheGroupsExtras) {
  struct Case {
    int item;
    bool clearEntry;
    bool centred;
  };
  // Item 2 is on the centring list below and item 3 is not; item 3 runs twice to tell the clearing
  // of the entry apart from the clearing of the picks.
  for (const Case c : {Case{2, true, true}, Case{3, true, false}, Case{3, false, false}}) {
    SCOPED_TRACE(c.item);
    Start("wait 10");
    ConstructionObject* point = Free(Z(0.1, 0.2), "a");
    backend->Append("move " + PointAtItem(1, c.item) + "\ndown left\nwait 10");
    struct Seen {
      bool picksEmpty;
      std::string text;
      int x, y;
      int stripFill;
    };
    std::vector<Seen> seen;
    OperationGroupHooks hooks;
    hooks.centrePointerOnChoosing = {2, 8};
    hooks.clearEntryOnChoosing = c.clearEntry;
    bool filled = false;
    hooks.action = [&](Shell& s, OperationGroupState& state) {
      if (!filled) {  // as an operation under way leaves them
        filled = true;
        // Using the first and the last slot shows that the clearing reaches both ends of the pick
        // array.
        state.picks[0] = state.picks[kPickSlotCount - 1] = point;
        state.textBuffer = "AB";
        graphics().SetFillStyle(FillStyle::Solid, kWhite);
        // The bar covers x offsets 7 to 20, so the pixel sampled at offset 10 stays white unless
        // the strip is cleared.
        graphics().Bar(kEntryLeft + 7, kEntryTop + 1, kEntryLeft + 20, kEntryBottom - 1);
      }
      // The snapshot is taken on the first pass with the chosen item active, so clearing and
      // centring must be done before the action is called. The exit flag then ends the loop
      // without a Q in the script.
      if (state.activeItem == c.item && seen.empty()) {
        const bool empty = std::all_of(state.picks.begin(), state.picks.end(),
                                       [](const ConstructionObject* o) { return o == nullptr; });
        seen.push_back({empty, state.textBuffer, PointerX(s.display), PointerY(s.display),
                        Pixel(kEntryLeft + 10, kEntryTop + 5)});
        state.exitFlag = true;
      }
    };
    shell->ActiveGroup = 1;
    // The button is released only now: the item is chosen on release.
    backend->Append("up left\nwait 10");
    RunOperationGroup(*shell, shell->menus[1], hooks);
    ASSERT_FALSE(seen.empty());
    const Seen& first = seen.front();
    EXPECT_TRUE(first.picksEmpty);
    EXPECT_EQ(first.text, c.clearEntry ? "" : "AB");
    EXPECT_EQ(first.stripFill, c.clearEntry ? kBlue : kWhite);
    const std::string at = PointAtItem(1, c.item);
    EXPECT_EQ(std::to_string(first.x) + " " + std::to_string(first.y),
              c.centred ? "234 250" : at);
  }
}

TEST_F(OperationGroupLoopTest, ExitLeavesTheGroup) {
  Start("wait 10");
  backend->Append("click " + PointAtItem(5, 10) + "\nwait 10");
  bool actionForExit = false;
  OperationGroupHooks hooks;
  // Remembers across passes whether the action ever saw item 10: choosing it must end the loop
  // before the action is called for it.
  hooks.action = [&](Shell&, OperationGroupState& state) {
    actionForExit = actionForExit || state.activeItem == 10;
  };
  shell->ActiveGroup = 5;
  RunOperationGroup(*shell, shell->menus[5], hooks);
  ExpectGroupLeft(5);
  EXPECT_FALSE(actionForExit);
  EXPECT_FALSE(ButtonDown(display(), 0));
}

TEST_F(OperationGroupLoopTest, ACancelledItemTurnsIdleOnlyWhereTheGroupSaysSo) {
  for (const bool reset : {true, false}) {
    SCOPED_TRACE(reset);
    Start("wait 100\nkey q\nwait 10");
    SetMessage(display(), "Enter the angle.", shell->messageBox);
    std::vector<int> actionItems;
    OperationGroupHooks hooks;
    hooks.resetCancelledItem = reset;
    hooks.action = [&](Shell&, OperationGroupState& state) {
      if (actionItems.empty() || actionItems.back() != state.activeItem) {
        actionItems.push_back(state.activeItem);
      }
      // With the reset on, the loop turns this -1 into 0 and shows the back-to-operations message,
      // so the list is {1, 0}. With it off, -1 stays and so does the angle prompt, giving {1, -1}.
      if (state.activeItem == 1) {
        state.activeItem = -1;
        SetMessage(shell->display, "Enter the angle.", shell->messageBox);
      }
    };
    bool messageWhileRunning = false;
    hooks.finish = [&](Shell& s, OperationGroupState&) {
      // The message has to be read in this hook, while the group is still running, because leaving
      // the group shows the same text whatever the reset setting.
      messageWhileRunning = messageWhileRunning || s.messageBox.text == kBackToOperationsMessage;
    };
    RunOperationGroup(*shell, shell->menus[1], hooks);
    EXPECT_EQ(actionItems, (std::vector<int>{1, reset ? 0 : -1}));
    EXPECT_EQ(messageWhileRunning, reset);
  }
}

}  // namespace
}  // namespace gyro
