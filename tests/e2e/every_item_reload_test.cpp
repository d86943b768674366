// The figure built with every item of the construction groups, saved through "File
// Operations", destroyed and loaded again, as a user would: every object comes back on the
// objects it was built on. The figure holds objects of one name built on different parents
// (segment ab and its perpendicular bisector, a line named ab too, with a perpendicular
// dropped to the segment after the bisector).
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../files/drawing_files.h"
#include "../files/figure_structure.h"
#include "figure_run.h"

namespace gyro {
namespace {

std::string ScriptUpToQuit() {
  // From the build's own record of the source folder: a packager's build maps __FILE__ to a
  // relative path that does not lead there from the test's folder.
  const auto path = std::filesystem::path(GYRO_E2E_SCRIPTS) / "every_construction_item.txt";
  std::ifstream in(path);
  const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return script.substr(0, script.find("\n# Quit"));
}

class EveryItemReloadTest : public FigureRunTest {
 protected:
  static constexpr int kFileOperations = 9;
  // An item of "File Operations" with a name typed for it.
  std::string FileItem(int item, const std::string& name) {
    return Open(kFileOperations) + Choose(kFileOperations, item) + Type(name) + "wait 200\n";
  }
  WorkFolder folder;
};

TEST_F(EveryItemReloadTest, TheFigureComesBackOnTheSameParents) {
  const std::string script = ScriptUpToQuit();
  ASSERT_NE(script.find("Drop perp"), std::string::npos) << "no script";
  Prepare(script);
  std::vector<std::string> built;
  Check([&] {
    built = StructureOf(programShell->objectList);
    ASSERT_GT(built.size(), 30u);
  });
  Then(FileItem(1, "EVERY") + Open(kDeleteObjects) + Choose(kDeleteObjects, 7) +
       "key Y\nwait 100\n");
  Check([&] { EXPECT_TRUE(Objects().empty()); });
  Then(FileItem(2, "EVERY") + "move 620 420\nwait 50\n");
  Check([&] {
    EXPECT_EQ(FirstStructureDifference(StructureOf(programShell->objectList), built), "");
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace gyro
