// Which file a typed name loads, and what the message box says when it cannot.
#include "files/load_drawing.h"

#include <sys/stat.h>

#include "drawing_fixture.h"

namespace gyro {
namespace {

class LoadDrawingTest : public DrawingTest {
 protected:
  // Each case gives the steps its waits see.
  void SetUp() override { Start("wait 1"); }
  // The names of the objects, oldest first.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (ConstructionObject* object : Objects()) names.insert(names.begin(), object->GetName());
    return names;
  }
  WorkFolder folder;
};

std::string OnePointNamed(const std::string& name) {
  std::string text = kOnePointDrawing;
  text.replace(text.find("NAME:          A"), 16, "NAME:          " + name);
  return text;
}

TEST_F(LoadDrawingTest, ANameWithoutADotFindsItsDrawingFileInAnyCase) {
  WriteText("triangle.gyr", OnePointNamed("T"));
  WriteText("DRAW.TXT", OnePointNamed("D"));
  WriteText("DRAW.TXT.GYR", OnePointNamed("WRONG"));
  struct Case {
    const char* typed;
    const char* loaded;
  };
  for (const Case c : {Case{"TRIANGLE", "T"}, Case{"Triangle.Gyr", "T"}, Case{"DRAW.TXT", "D"}}) {
    SCOPED_TRACE(c.typed);
    DeleteAllObjects(shell->objectList);
    EXPECT_TRUE(LoadDrawing(*shell, c.typed));
    EXPECT_EQ(Names(), (std::vector<std::string>{c.loaded}));
    EXPECT_EQ(shell->messageBox.text, "LOADING . . . .");
  }
}

TEST_F(LoadDrawingTest, LoadingAddsToTheDrawing) {
  WriteText("FIG.GYR", kOnePointDrawing);
  Free(Z(0.2, 0.2), "B");
  ASSERT_TRUE(LoadDrawing(*shell, "FIG"));
  ASSERT_TRUE(LoadDrawing(*shell, "FIG"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A", "A"}));
}

TEST_F(LoadDrawingTest, AFileThatCannotBeLoadedIsReportedAfterAKey) {
  // A folder is no drawing file; a file whose reading fails (as it does at the start of a
  // process's memory, for root too) is reported with the reason.
  std::filesystem::create_directories("FOLDER.GYR");
  std::filesystem::create_symlink("/proc/self/mem", "MEMORY.GYR");
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"NOPE", "File DOES NOT EXIST. Please check name. (Press a key)"},
      {"FOLDER", "Drawing NOT loaded from FOLDER.GYR: Not a regular file. (Press a key)"},
      {"MEMORY", "Drawing NOT loaded from MEMORY.GYR: Input/output error. (Press a key)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    backend->Append("wait 20\nkey Space\nwait 20");
    const int pollsBefore = static_cast<int>(backend->PollCount());
    EXPECT_FALSE(LoadDrawing(*shell, c.typed));
    EXPECT_EQ(shell->messageBox.text, c.message);
    EXPECT_GT(static_cast<int>(backend->PollCount()), pollsBefore + 20) << "no wait for a key";
    EXPECT_TRUE(Objects().empty());
  }
}

// A pipe, a device or a folder in the drawing's place is named for what it is, and opening
// a pipe never waits for a writer.
TEST_F(LoadDrawingTest, APipeOrADeviceIsNotARegularFile) {
  ASSERT_EQ(::mkfifo("pipe.gyr", 0644), 0);
  std::filesystem::create_symlink("/dev/null", "DEVICE.GYR");
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"PIPE", "Drawing NOT loaded from PIPE.GYR: Not a regular file. (Press a key)"},
      {"pipe.gyr", "Drawing NOT loaded from pipe.gyr: Not a regular file. (Press a key)"},
      {"DEVICE", "Drawing NOT loaded from DEVICE.GYR: Not a regular file. (Press a key)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    backend->Append("wait 20\nkey Space\nwait 20");
    EXPECT_FALSE(LoadDrawing(*shell, c.typed));
    EXPECT_EQ(shell->messageBox.text, c.message);
  }
  EXPECT_TRUE(Objects().empty());
}

// What could not be built is said, and stays on the screen until a key: a save under the
// same name would leave it out.
TEST_F(LoadDrawingTest, ADamagedFileSaysHowManyObjectsCouldNotBeBuilt) {
  WriteText("DAMAGED.GYR", kOnePointDrawing +
                               TypedBlock("Line", "", "TwoPoints", {"A", "NOBODY"}, {}) +
                               TypedBlock("Thing", "T", "Coordinate", {}, {}));
  backend->Append("wait 20\nkey Space\nwait 20");
  const int pollsBefore = static_cast<int>(backend->PollCount());
  EXPECT_TRUE(LoadDrawing(*shell, "DAMAGED"));
  EXPECT_EQ(shell->messageBox.text, "Loaded 1 of 3 objects: 2 could not be built. (Press a key)");
  EXPECT_GT(static_cast<int>(backend->PollCount()), pollsBefore + 20) << "no wait for a key";
  EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace gyro
