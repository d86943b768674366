// The FILE OPTIONS group driven through the whole program by scripts, as a user drives it.
// Drawings get into the program by loading a file, until the construction groups exist.
#include "files/file_operations.h"

#include "../e2e/program_run.h"
#include "../shell/shell_fixture.h"
#include "drawing_files.h"

namespace gyro {
namespace {

constexpr const char* kBack = "Click LEFT on an operation, or RIGHT to move objects";
constexpr const char* kSavePrompt = "Type in a name to SAVE as  (ESC to quit).";
constexpr const char* kLoadPrompt = "Type in a name to LOAD as  (ESC to quit).";
constexpr int kSaveItem = 1;
constexpr int kLoadItem = 2;

class FileOperationsTest : public ProgramTest {
 protected:
  // Past the title page, then the FILE OPTIONS menu opened and one of its items chosen.
  void PrepareWorkingScreen() { Prepare("wait 10\nkey Space\nwait 300"); }
  void Choose(int item) {
    Then("click " + layout.At(kMainMenu, 9) + "\nwait 50\nclick " + layout.At(9, item) +
         "\nwait 50");
  }
  // A name typed and entered, each in a step of its own.
  void Enter(const std::string& name) { Then("type " + name + "\nwait 50\nkey Enter\nwait 100"); }
  // The one-point drawing loaded from a file whose name is in small letters.
  void LoadOnePoint() {
    WriteText("onepoint.gyr", kOnePointDrawing);
    Choose(kLoadItem);
    Enter("ONEPOINT");
  }
  bool MainMenuShown() const { return FillOf(kMainMenu, 0) == kGreen; }
  bool FileMenuShown() const { return FillOf(9, 0) == kLightred; }
  bool Messaged(const std::string& text) const { return Traced("message " + text); }

  WorkFolder folder;
};

TEST_F(FileOperationsTest, TypingANameSavesUnderItWithTheExtensionInCapitals) {
  PrepareWorkingScreen();
  LoadOnePoint();
  Choose(kSaveItem);
  Check([this] { EXPECT_EQ(LastMessage(), kSavePrompt); });
  Enter("fig");
  Check([this] {
    EXPECT_EQ(FileText("FIG.GYR"), kOnePointDrawing);
    EXPECT_TRUE(Messaged("SAVING . . . ."));
    EXPECT_EQ(LastMessage(), kBack);
    EXPECT_TRUE(MainMenuShown());
  });
  // A name with a dot is used as typed.
  Choose(kSaveItem);
  Enter("draw.txt");
  Check([] {
    EXPECT_EQ(FileText("DRAW.TXT"), kOnePointDrawing);
    EXPECT_FALSE(std::filesystem::exists("DRAW.TXT.GYR"));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(FileOperationsTest, AnExistingFileIsReplacedOnlyWhenTheAnswerIsY) {
  struct Case {
    const char* answer;
    bool replaced;
  };
  for (const Case c : {Case{"n", false}, Case{"Space", false}, Case{"y", true}}) {
    SCOPED_TRACE(c.answer);
    checksExpected = checksRun = 0;
    trace.lines.clear();
    WriteText("fig.gyr", "old\r\n");
    PrepareWorkingScreen();
    LoadOnePoint();
    Choose(kSaveItem);
    Then("type FIG\nwait 50\nkey Enter\nwait 50");
    Check([this] {
      EXPECT_EQ(LastMessage(), "This file already exists!  Overwrite?  Press 'Y' for yes.");
    });
    Then(std::string("key ") + c.answer + "\nwait 100");
    Check([this, c] {
      // The file found is the one replaced: no second file beside it.
      EXPECT_EQ(FileText("fig.gyr"), c.replaced ? kOnePointDrawing : "old\r\n");
      EXPECT_FALSE(std::filesystem::exists("FIG.GYR"));
      EXPECT_EQ(LastMessage(), kBack);
      EXPECT_TRUE(MainMenuShown());
    });
    EXPECT_EQ(Run(), 0);
  }
}

TEST_F(FileOperationsTest, EscLeavesTheGroupWithoutSavingOrLoading) {
  PrepareWorkingScreen();
  WriteText("FIG.GYR", kOnePointDrawing);
  Choose(kLoadItem);
  Then("type FIG\nwait 50\nkey Esc\nwait 100");
  Check([this] {
    EXPECT_EQ(LastMessage(), kBack);
    EXPECT_TRUE(MainMenuShown());
  });
  // Nothing was loaded: the drawing is still empty, which saving refuses, and the group
  // stays open.
  Choose(kSaveItem);
  Check([this] {
    EXPECT_EQ(LastMessage(), "You must have at least ONE object to save.");
    EXPECT_TRUE(FileMenuShown());
  });
  Then("key q\nwait 50");
  LoadOnePoint();
  Choose(kSaveItem);
  Then("type NEW\nwait 50\nkey Esc\nwait 100");
  Check([this] {
    EXPECT_FALSE(std::filesystem::exists("NEW.GYR"));
    EXPECT_EQ(LastMessage(), kBack);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(FileOperationsTest, AMissingFileIsReportedAndTheNameAskedForAgain) {
  PrepareWorkingScreen();
  Choose(kLoadItem);
  Enter("NOPE");
  Check([this] {
    EXPECT_EQ(LastMessage(), "File DOES NOT EXIST. Please check name. (Press a key)");
    EXPECT_FALSE(Messaged("LOADING . . . ."));
  });
  Then("key Space\nwait 50");
  Check([this] {
    EXPECT_EQ(LastMessage(), kLoadPrompt);
    EXPECT_TRUE(FileMenuShown());
  });
  // The next name loads, and the group ends.
  WriteText("FIG.GYR", kOnePointDrawing);
  Enter("FIG");
  Check([this] {
    EXPECT_TRUE(Messaged("LOADING . . . ."));
    EXPECT_EQ(LastMessage(), kBack);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(FileOperationsTest, ASaveThatFailsLeavesTheOldFileAndSaysWhy) {
  // The folder typed is a plain file: nobody, root included, can write into it.
  WriteText("OLD", "an old file\r\n");
  PrepareWorkingScreen();
  LoadOnePoint();
  Choose(kSaveItem);
  Enter("OLD/FIG");
  Check([this] {
    EXPECT_EQ(LastMessage(), "Drawing NOT saved as OLD/FIG.GYR: Not a directory. (Press a key)");
    EXPECT_EQ(FileText("OLD"), "an old file\r\n");
    EXPECT_TRUE(FileMenuShown());
  });
  // After a key the name is asked for again, and Esc leaves.
  Then("key Space\nwait 50");
  Check([this] { EXPECT_EQ(LastMessage(), kSavePrompt); });
  Then("key Esc\nwait 50");
  Check([this] {
    EXPECT_EQ(LastMessage(), kBack);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(FileOperationsTest, ANameTypedBeforeThePointerLeftTheDiskGoesOn) {
  PrepareWorkingScreen();
  LoadOnePoint();
  Choose(kSaveItem);
  Then("type AB\nwait 50\nmove 600 470\nwait 50\nmove 234 300\nwait 50");
  Enter("C");
  Check([] { EXPECT_EQ(FileText("ABC.GYR"), kOnePointDrawing); });
  EXPECT_EQ(Run(), 0);
}

// Keys typed while the pointer is outside the disk are not part of the name, and Q there
// always leaves the group.
TEST_F(FileOperationsTest, KeysTypedOutsideTheDiskGoToTheGroupNotToTheName) {
  PrepareWorkingScreen();
  LoadOnePoint();
  Choose(kSaveItem);
  Then("type AB\nwait 50\nmove 600 470\nwait 50\ntype FIG\nwait 50\nmove 234 300\nwait 50");
  Enter("C");
  Check([] {
    EXPECT_EQ(FileText("ABC.GYR"), kOnePointDrawing);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
  });
  for (const char* before : {"", "type XY\nwait 50\n"}) {
    Choose(kSaveItem);
    Then(std::string(before) + "move 600 470\nwait 50\nkey q\nwait 100");
    Check([this] {
      EXPECT_EQ(LastMessage(), kBack);
      EXPECT_TRUE(MainMenuShown());
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
    });
  }
  EXPECT_EQ(Run(), 0);
}

// With no name, the file would be the hidden ".GYR" (in the folder typed): the name is asked
// for again.
TEST_F(FileOperationsTest, AnEmptyNameIsAskedForAgain) {
  std::filesystem::create_directory("SUB");
  PrepareWorkingScreen();
  LoadOnePoint();
  Choose(kSaveItem);
  for (const char* typed : {"", "SUB/"}) {
    if (*typed != '\0') Then(std::string("type ") + typed + "\nwait 50");
    Then("key Enter\nwait 100");
    Check([this] {
      EXPECT_EQ(LastMessage(), kSavePrompt);
      EXPECT_TRUE(FileMenuShown());
      EXPECT_FALSE(std::filesystem::exists(".GYR"));
      EXPECT_FALSE(std::filesystem::exists("SUB/.GYR"));
    });
  }
  Enter("FIG");
  Check([this] {
    EXPECT_EQ(FileText("FIG.GYR"), kOnePointDrawing);
    EXPECT_EQ(LastMessage(), kBack);
  });
  EXPECT_EQ(Run(), 0);
}

// The group on its own: no object check runs while it is open, and Q leaves it.
class FileGroupTest : public ShellTest {};

TEST_F(FileGroupTest, RunsNoObjectCheckAndLeavesWithQ) {
  Start("move 300 300\nwait 50\nkey q\nwait 50");
  int checks = 0;
  shell->objectCheck = [&checks](Shell&, int) {
    ++checks;
    return true;
  };
  shell->ActiveGroup = 9;
  FileOperations(*shell, shell->menus[9]);
  EXPECT_EQ(checks, 0);
  EXPECT_EQ(shell->ActiveGroup, 0);
  EXPECT_EQ(shell->messageBox.text, kBack);
  const TextBox& title = shell->menus[9].boxes[0];
  EXPECT_EQ(Pixel(title.x - 3, title.y + 2), kBlue) << "the menu is hidden";
}

}  // namespace
}  // namespace gyro
