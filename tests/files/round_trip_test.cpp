// A figure with every kind and every definition saved, loaded into an empty drawing and saved
// again gives the same file, in this build and through the other build's program.
#include <cstdlib>

#include "drawing_fixture.h"
#include "figure_structure.h"
#include "files/load_drawing.h"
#include "files/save_drawing.h"
#include "random_figure.h"

namespace gyro {
namespace {

class RoundTripTest : public DrawingTest {
 protected:
  // "X Y" of a point inside a menu item.
  std::string At(int menu, int item) {
    const TextBox& box = shell->menus[menu].boxes[item];
    return std::to_string(box.x + 40) + " " + std::to_string(box.y + box.height / 2);
  }
  // A whole run that loads one file through "File Operations" and saves it as another.
  std::string LoadAndSaveScript(const std::string& from, const std::string& to) {
    const std::string files = At(kMainMenu, 9);
    return "wait 10\nkey Space\nwait 300\n"
           "click " + files + "\nwait 50\nclick " + At(9, 2) + "\nwait 50\n"
           "type " + from + "\nwait 50\nkey Enter\nwait 200\n"
           "click " + files + "\nwait 50\nclick " + At(9, 1) + "\nwait 50\n"
           "type " + to + "\nwait 50\nkey Enter\nwait 200\n";
  }
  WorkFolder folder;
};

TEST_F(RoundTripTest, EveryKindAndDefinitionSavedLoadedAndSavedAgainIsTheSameFile) {
  BuildEveryKindAndDefinition();
  const std::size_t count = Objects().size();
  ASSERT_TRUE(SaveDrawing(*shell, "ALL.GYR").written);
  DeleteAllObjects(shell->objectList);
  NamePoolClear(shell->namePool);
  ASSERT_TRUE(LoadDrawing(*shell, "ALL"));
  EXPECT_EQ(Objects().size(), count);
  ASSERT_TRUE(SaveDrawing(*shell, "AGAIN.GYR").written);
  const std::string saved = FileText("ALL.GYR");
  EXPECT_EQ(FirstDifference(FileText("AGAIN.GYR"), saved), "");
  // The file says something of every definition.
  for (std::string_view definition : DefinitionNames) {
    EXPECT_NE(saved.find("DEFINITION:    " + std::string(definition) + "\r\n"), std::string::npos)
        << definition;
  }
}

// The fuzz target starts from drawings this program writes; they must stay what it writes.
TEST_F(RoundTripTest, TheFuzzSeedsAreWhatTheProgramWrites) {
  const char* source = std::getenv("GYRO_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::filesystem::path seeds = std::filesystem::path(source) / "fuzz" / "corpus";
  EXPECT_EQ(FileText(seeds / "one_point.gyr"), kOnePointDrawing);
  BuildEveryKindAndDefinition();
  EXPECT_EQ(FirstDifference(FileText(seeds / "every_kind_and_definition.gyr"), Text()), "");
}

#ifdef GYRO_OTHER_BUILD_REPLAY
TEST_F(RoundTripTest, TheOtherBuildLoadsAndSavesTheSameFile) {
  BuildEveryKindAndDefinition();
  ASSERT_TRUE(SaveDrawing(*shell, "ALL.GYR").written);
  WriteText("script.txt", LoadAndSaveScript("ALL", "OTHER"));
  const std::string command =
      std::string("'") + GYRO_OTHER_BUILD_REPLAY + "' script.txt >replay.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << FileText("replay.txt");
  EXPECT_EQ(FirstDifference(FileText("OTHER.GYR"), FileText("ALL.GYR")), "");
  // And back: what the other build wrote loads here to the same objects.
  DeleteAllObjects(shell->objectList);
  ASSERT_TRUE(LoadDrawing(*shell, "OTHER"));
  ASSERT_TRUE(SaveDrawing(*shell, "BACK.GYR").written);
  EXPECT_EQ(FirstDifference(FileText("BACK.GYR"), FileText("ALL.GYR")), "");
}

// Objects that share names come back on the same parents through the other build too.
TEST_F(RoundTripTest, TheOtherBuildKeepsTheParentsOfObjectsThatShareNames) {
  RandomFigure figure(*shell, 7);
  for (int step = 0; step < 60; ++step) figure.Step();
  figure.LoadItsOwnDrawing();
  const std::vector<std::string> built = StructureOf(shell->objectList);
  ASSERT_TRUE(SaveDrawing(*shell, "SHARED.GYR").written);
  ASSERT_NE(FileText("SHARED.GYR").find(" OBJECT: "), std::string::npos);
  WriteText("script.txt", LoadAndSaveScript("SHARED", "OTHER"));
  const std::string command =
      std::string("'") + GYRO_OTHER_BUILD_REPLAY + "' script.txt >replay.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << FileText("replay.txt");
  DeleteAllObjects(shell->objectList);
  NamePoolClear(shell->namePool);
  ASSERT_TRUE(LoadDrawing(*shell, "OTHER"));
  EXPECT_EQ(FirstStructureDifference(StructureOf(shell->objectList), built), "");
}
#endif

}  // namespace
}  // namespace gyro
