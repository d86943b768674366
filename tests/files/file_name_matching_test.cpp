// Typed names, which arrive in capitals, find files whatever the case of their names.
#include "files/file_name_matching.h"

#include "drawing_fixture.h"

namespace gyro {
namespace {

TEST(FileNameMatchingTest, NamesAndFoldersAreMatchedWithoutRegardToCase) {
  WorkFolder folder;
  WriteText("triangle.gyr", "");
  std::filesystem::create_directories("Figures/Old");
  WriteText("Figures/Old/Square.Gyr", "");
  WriteText("Figures/Old/SQUARE.gyr", "");
  WriteText("Figures/Old/square.gyr", "");
  std::filesystem::create_directories("circle.gyr");  // a folder is no drawing
  struct Case {
    const char* typed;
    const char* matched;
    bool exists;
  };
  const Case cases[] = {
      {"TRIANGLE.GYR", "triangle.gyr", true},
      {"Triangle.Gyr", "triangle.gyr", true},
      {"triangle.gyr", "triangle.gyr", true},
      {"FIGURES/OLD/SQUARE.GYR", "Figures/Old/SQUARE.gyr", true},   // first in sorted order
      {"FIGURES/OLD/square.gyr", "Figures/Old/square.gyr", true},   // an exact match first
      {"./FIGURES/../TRIANGLE.GYR", "./Figures/../triangle.gyr", true},
      {"FIGURES/NEW.GYR", "Figures/NEW.GYR", false},               // new: the name as typed
      {"NOWHERE/TRIANGLE.GYR", "NOWHERE/TRIANGLE.GYR", false},
      {"CIRCLE.GYR", "CIRCLE.GYR", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(MatchFileName(c.typed).string(), c.matched);
    EXPECT_EQ(FileExists(c.typed), c.exists);
  }
  const std::string absolute = (folder.path() / "TRIANGLE.GYR").string();
  EXPECT_EQ(MatchFileName(absolute), folder.path() / "triangle.gyr");
}

}  // namespace
}  // namespace gyro
