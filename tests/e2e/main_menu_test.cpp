// The main menu, the quit question and the dispatch to a group, driven from the program
// entry as a user drives them.
#include "program_run.h"

namespace gyro {
namespace {

// Scripts keys and mouse clicks on the main menu and the quit menu and judges the outcome by
// pixels and trace lines. Then and Check only queue steps; nothing happens until Run plays them in
// order, so each check sees the screen as it stands at its place in the script.
constexpr const char* kQuitQuestion = "Do you REALLY want to quit Gyrograph?";

class MainMenuTest : public ProgramTest {
 protected:
  // Past the title page, with the working screen shown.
  void PrepareWorkingScreen() {
    Prepare("wait 10\nkey Space\nwait 300");
    Check([this] { EXPECT_TRUE(WorkingScreenShown()); });
  }
  bool MainMenuShown() const { return FillOf(kMainMenu, 0) == kGreen && FillOf(kMainMenu, 1) == kDarkgray; }
  bool QuitMenuShown() const { return FillOf(kQuitMenu, 0) == kLightred; }
  // A light red box 0 marks the quit menu too, hence the second look at box 10.
  bool GroupMenuShown(int group) const {
    return FillOf(group, 0) == kLightred && FillOf(group, 10) == kDarkgray;
  }
};

TEST_F(MainMenuTest, QOpensTheQuitQuestionAndQClosesIt) {
  PrepareWorkingScreen();
  Then("move 300 300\nkey q\nwait 50");
  Check([this] {
    EXPECT_TRUE(QuitMenuShown());
    EXPECT_EQ(LastMessage(), kQuitQuestion);
  });
  Then("key q\nwait 50");
  Check([this] {
    EXPECT_TRUE(MainMenuShown());
    // Compares two pixels: the spot of the quit menu's box 2 must have the same fill as the main
    // menu's box 3.
    EXPECT_EQ(FillOf(kQuitMenu, 2), FillOf(kMainMenu, 3)) << "the quit menu is hidden";
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(Traced("exit 0")) << "the program went on until the script ran out";
}

TEST_F(MainMenuTest, EnterOnLinesOpensItsGroupAsAClickDoes) {
  for (const char* choose : {"key Enter", "down left\nup left"}) {
    SCOPED_TRACE(choose);
    // Both passes share one fixture, and Prepare renews only the backend and platform. Without
    // clearing the trace, LastMessage could find a line of the first pass.
    checksExpected = checksRun = 0;
    trace.lines.clear();
    PrepareWorkingScreen();
    Then("move " + layout.At(kMainMenu, kMainItemLines) + "\n" + choose + "\nwait 50");
    Check([this] { EXPECT_TRUE(GroupMenuShown(3)); });
    Then("key q\nwait 50");
    Check([this] {
      EXPECT_TRUE(MainMenuShown());
      EXPECT_EQ(LastMessage(), "Click LEFT on an operation, or RIGHT to move objects");
    });
    EXPECT_EQ(Run(), 0);
  }
}

TEST_F(MainMenuTest, EnterPressedOffTheMenuChoosesTheItemThePointerReachesLater) {
  PrepareWorkingScreen();
  Then("move 300 300\nkey Enter\nwait 100");
  Check([this] { EXPECT_TRUE(MainMenuShown()); });
  // No key or click here: the Enter queued earlier is still pending and takes effect on arrival.
  Then("move " + layout.At(kMainMenu, kMainItemLines) + "\nwait 50");
  Check([this] { EXPECT_TRUE(GroupMenuShown(3)); });
  EXPECT_EQ(Run(), 0);
}

TEST_F(MainMenuTest, NoLeavesTheQuestionInTheMessageBox) {
  PrepareWorkingScreen();
  Then("click " + layout.At(kMainMenu, kMainItemQuit) + "\nwait 50");
  Check([this] { EXPECT_TRUE(QuitMenuShown()); });
  Then("click " + layout.At(kQuitMenu, 2) + "\nwait 50");
  Check([this] {
    EXPECT_TRUE(MainMenuShown());
    EXPECT_EQ(LastMessage(), kQuitQuestion);
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(Traced("exit 0"));
}

TEST_F(MainMenuTest, YesQuitsOnlyAfterTheButtonIsReleased) {
  PrepareWorkingScreen();
  // The button stays down during the check, so the quit menu must still be up.
  Then("key q\nwait 50\nmove " + layout.At(kQuitMenu, 1) + "\ndown left");
  Check([this] {
    EXPECT_TRUE(WorkingScreenShown());
    EXPECT_TRUE(QuitMenuShown());
  });
  Then("up left\nwait 300");
  Check([this] { EXPECT_TRUE(ThanksPageShown()); });
  Then("key Space\nwait 50");
  Check([this] { EXPECT_TRUE(NoticePageShown()); });
  Then("key Space");
  EXPECT_EQ(Run(), 0);
  // As the last line, this shows the program ended itself; a script that runs out also returns 0.
  EXPECT_EQ(trace.lines.back(), "exit 0");
}

}  // namespace
}  // namespace gyro
