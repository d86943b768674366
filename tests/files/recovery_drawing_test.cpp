// A figure on the screen when the window is closed is saved to a recovery drawing.
#include "files/recovery_drawing.h"

#include <unistd.h>

#include <cctype>
#include <sstream>

#include "../e2e/program_run.h"
#include "objects/point_object.h"
#include "drawing_files.h"

namespace gyro {
namespace {

namespace fs = std::filesystem;

// RECOVERY-YYYYMMDD-HHMMSS.GYR
bool IsRecoveryName(const std::string& name) {
  const std::string shape = "RECOVERY-99999999-999999.GYR";
  if (name.size() != shape.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (shape[i] == '9' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != shape[i]) {
      return false;
    }
  }
  return true;
}

TEST(RecoveryFolderTest, TheUsersDataFolder) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::optional<fs::path> folder;
  };
  const Case cases[] = {
      {"/data", "/home/ann", fs::path("/data/gyrograph")},
      {nullptr, "/home/ann", fs::path("/home/ann/.local/share/gyrograph")},
      {"", "/home/ann", fs::path("/home/ann/.local/share/gyrograph")},
      {"relative", "/home/ann", fs::path("/home/ann/.local/share/gyrograph")},
      {nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecoveryFolder(c.xdgDataHome, c.home), c.folder);
  }
}

class RecoveryDrawingTest : public ProgramTest {
 protected:
  // The one-point drawing loaded through FILE OPTIONS and the pointer moved off it (which
  // ends its highlight); then the script runs out, which stops the program from outside as
  // closing the window does.
  int RunWithOnePointAndStop(bool load) {
    WriteText("ONE.GYR", kOnePointDrawing);
    Prepare("wait 10\nkey Space\nwait 300");
    if (load) {
      Then("click " + layout.At(kMainMenu, 9) + "\nwait 50\nclick " + layout.At(9, 2) +
           "\nwait 50\ntype ONE\nwait 50\nkey Enter\nwait 100\nmove 600 470\nwait 50");
    }
    ProgramOptions options;
    options.recoveryFolders = folders;
    options.problems = &problems;
    return RunGyrographProgram(*platform, options);
  }
  std::vector<fs::path> Saved() {
    std::vector<fs::path> files;
    if (fs::exists(recovery)) {
      for (const auto& entry : fs::directory_iterator(recovery)) files.push_back(entry.path());
    }
    return files;
  }

  WorkFolder folder;
  fs::path recovery = folder.path() / "data" / "gyrograph";
  std::vector<RecoveryPlace> folders = {{recovery}};
  std::ostringstream problems;
};

TEST_F(RecoveryDrawingTest, ClosingWithAFigureSavesItAndSaysWhere) {
  EXPECT_EQ(RunWithOnePointAndStop(true), 0);
  const std::vector<fs::path> files = Saved();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(IsRecoveryName(files[0].filename().string())) << files[0];
  EXPECT_EQ(FileText(files[0]), kOnePointDrawing);
  EXPECT_EQ(textScreen.str(), "The figure was saved to " + files[0].string() + "\n");
}

TEST_F(RecoveryDrawingTest, AnEmptyDrawingLeavesNoFile) {
  EXPECT_EQ(RunWithOnePointAndStop(false), 0);
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(textScreen.str(), "");
}

TEST_F(RecoveryDrawingTest, ASecondSaveInTheSameSecondGetsANameOfItsOwn) {
  Prepare("wait 1");
  Shell shell(*platform);
  ObjectList noParents{};
  ListAdd(new PointObject(shell.objectContext, noParents, ComplexZero<Real>(),
                          Definition::Coordinate, "A"),
          shell.objectList);
  const auto now = std::chrono::system_clock::now();
  const std::optional<fs::path> first = SaveRecoveryDrawing(shell, folders, now, problems);
  const std::optional<fs::path> second = SaveRecoveryDrawing(shell, folders, now, problems);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->filename().string(), first->stem().string() + "-2.GYR");
  EXPECT_EQ(FileText(*first), kOnePointDrawing);
  EXPECT_EQ(FileText(*second), kOnePointDrawing);
}

// A folder that fails is reported on the problems stream and the next one is tried; when
// none takes the figure, the run ends with a code that says so.
TEST_F(RecoveryDrawingTest, AFolderThatFailsIsReportedAndTheNextOneTried) {
  WriteText("data", "a plain file\r\n");
  const fs::path next = folder.path() / "next";
  folders.push_back({next});
  EXPECT_EQ(RunWithOnePointAndStop(true), 0);
  EXPECT_EQ(problems.str().rfind("The figure was NOT saved in " + recovery.string() + ": ", 0), 0u)
      << problems.str();
  ASSERT_EQ(fs::exists(next) ? std::distance(fs::directory_iterator(next), {}) : 0, 1);
  const fs::path saved = fs::directory_iterator(next)->path();
  EXPECT_EQ(FileText(saved), kOnePointDrawing);
  EXPECT_EQ(textScreen.str(), "The figure was saved to " + saved.string() + "\n");
}

TEST_F(RecoveryDrawingTest, WhenNoFolderTakesTheFigureTheRunEndsWithACodeThatIsNotZero) {
  WriteText("data", "a plain file\r\n");
  EXPECT_EQ(RunWithOnePointAndStop(true), 1);
  EXPECT_NE(problems.str().find("The figure was NOT saved in " + recovery.string() + ": "),
            std::string::npos);
  EXPECT_NE(problems.str().find("The figure could not be saved anywhere"), std::string::npos);
  EXPECT_EQ(textScreen.str(), "");
}

// The list: the data folder, the home's, the current folder, and a folder of this user's
// alone in the temporary folder, each once.
TEST(RecoveryFoldersTest, FromTheDataFolderToAPrivateTemporaryOne) {
  const std::string mine = "gyrograph-" + std::to_string(::geteuid());
  EXPECT_EQ(RecoveryFolders("/data", "/home/ann", "/work", "/scratch"),
            (std::vector<RecoveryPlace>{{"/data/gyrograph"},
                                        {"/home/ann/.local/share/gyrograph"},
                                        {"/work"},
                                        {fs::path("/scratch") / mine, true}}));
  EXPECT_EQ(RecoveryFolders(nullptr, nullptr, "", "relative"),
            (std::vector<RecoveryPlace>{{fs::path("/tmp") / mine, true}}));
  EXPECT_EQ(RecoveryFolders(nullptr, "/home/ann", "/home/ann/.local/share/gyrograph", nullptr),
            (std::vector<RecoveryPlace>{{"/home/ann/.local/share/gyrograph"},
                                        {fs::path("/tmp") / mine, true}}));
}

// In a shared temporary folder, a folder of the private name that another user could have
// made, or made open to others, is not used.
TEST_F(RecoveryDrawingTest, APrivateFolderOpenToOthersIsNotUsed) {
  const fs::path shared = folder.path() / "gyrograph-shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all);
  folders = {{shared, true}};
  EXPECT_EQ(RunWithOnePointAndStop(true), 1);
  EXPECT_TRUE(fs::is_empty(shared));
  EXPECT_NE(problems.str().find("it is not a folder of this user's alone"), std::string::npos)
      << problems.str();
  // Made by the program itself, it is.
  fs::remove(shared);
  problems.str("");
  textScreen.str("");
  EXPECT_EQ(RunWithOnePointAndStop(true), 0);
  EXPECT_EQ(fs::status(shared).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 1);
}

}  // namespace
}  // namespace gyro
