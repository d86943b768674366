// Names that would not bring an object back: parents that share their name with other
// objects (the file says which object is meant) and lines without a name whose parents have
// names. A figure reloads with each object on the same parents and with the same names, and
// a file without such names is written as it always was.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "figure_structure.h"
#include "files/drawing_reader.h"
#include "random_figure.h"

namespace gyro {
namespace {

class SameNameParentsTest : public DrawingTest {
 protected:
  DrawingReadCounts Read(const std::string& text) {
    LineReader lines = MemoryLines(text);
    return ReadDrawing(lines, shell->objectContext, shell->objectList, shell->namePool);
  }
  std::vector<std::string> Structure() { return StructureOf(shell->objectList); }
  // The figure's drawing read into an empty figure.
  void Reload() {
    const std::string text = Text();
    DeleteAllObjects(shell->objectList);
    NamePoolClear(shell->namePool);
    Read(text);
  }
  // Segment ab, its perpendicular bisector (a line named ab too), and the perpendicular from
  // c to the segment.
  void BuildBisectorAndPerpendicular() {
    auto* a = Named(Free(Polar(0.4, 10), "a"));
    auto* b = Named(Free(Polar(0.6, 150), "b"));
    auto* c = Named(Free(Polar(0.8, 260), "c"));
    auto* ab = Segment(a, b);
    LineOf(Definition::PerpBisector, {ab});
    LineOf(Definition::DropPerp, {c, ab});
  }
};

TEST_F(SameNameParentsTest, AParentItsNameWouldNotFindIsWrittenWithItsPlace) {
  BuildBisectorAndPerpendicular();
  const std::string text = Text();
  // The bisector comes before the segment's name is shared; the perpendicular after.
  EXPECT_NE(text.find("DEFINITION:    PerpBisector\r\nCOLOR:         White\r\nPARENTS:\r\n"
                      "               NAME: ab\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("DEFINITION:    DropPerp\r\nCOLOR:         White\r\nPARENTS:\r\n"
                      "               NAME: c\r\n"
                      "               NAME: ab                   OBJECT: 4\r\n"),
            std::string::npos)
      << text;
  const std::vector<std::string> built = Structure();
  Reload();
  EXPECT_EQ(FirstStructureDifference(Structure(), built), "");
  EXPECT_EQ(FirstDifference(Text(), text), "");
}

// Places count from the file's first object, whatever the figure held before.
TEST_F(SameNameParentsTest, ADrawingLoadedIntoAFigureKeepsItsOwnParentsAndSavesBack) {
  BuildBisectorAndPerpendicular();
  const std::string once = Text();
  Read(once);
  std::vector<std::string> twice = Structure();
  ASSERT_EQ(twice.size(), 12u);
  EXPECT_EQ(twice[11], "11 Line DropPerp 'cab' White <- 8 9");
  Reload();
  EXPECT_EQ(FirstStructureDifference(Structure(), twice), "");
}

TEST_F(SameNameParentsTest, APlaceThatDoesNotHoldTheNamedParentBuildsNothing) {
  const std::string start =
      kTypedHeader + TypedBlock("Point", "a", "Coordinate", {}, {"0.400", "10.000"}) +
      TypedBlock("Point", "b", "Coordinate", {}, {"0.600", "150.000"}) +
      TypedBlock("Shape", "ab", "TwoPoints", {"a", "b"}, {}) +
      TypedBlock("LineSeg", "ab", "TwoPoints", {"a", "b"}, {}) +
      TypedBlock("Line", "ab", "PerpBisector", {"ab"}, {});
  const std::string ab = "ab" + std::string(18, ' ');
  struct Case {
    std::string parent;
    bool built;
    int parentPlace;  // in the figure, when built
  } cases[] = {
      {ab + " OBJECT: 4", true, 2},
      {ab + " OBJECT: 0004", true, 2},
      {ab + " OBJECT: 5", true, 3},
      {"ab", true, 3},                    // the newest of the name
      {ab + " OBJECT: 1", false, 0},      // a point of another name
      {ab + " OBJECT: 3", false, 0},      // a block that built nothing
      {ab + " OBJECT: 6", false, 0},      // the child itself
      {ab + " OBJECT: 99", false, 0},     // past the end
      {ab + " OBJECT: 0", false, 0},      // no place: the name is read with its blanks
      {ab + " OBJECT: 4 ", false, 0},
      {ab + "  OBJECT: 4", false, 0},
      {ab + " OBJECT: 1234567890", false, 0},
      {"ab OBJECT: 4", false, 0},         // not at its column: part of the name
  };
  for (const Case& c : cases) {
    DeleteAllObjects(shell->objectList);
    const DrawingReadCounts counts =
        Read(start + TypedBlock("Line", "", "DropPerp", {"a", c.parent}, {}));
    EXPECT_EQ(counts.built, c.built ? 5 : 4) << c.parent;
    if (!c.built) continue;
    EXPECT_EQ(Structure().back(), "4 Line DropPerp 'a" + std::string("ab") + "' White <- 0 " +
                                      std::to_string(c.parentPlace))
        << c.parent;
  }
}

TEST_F(SameNameParentsTest, ALineWithoutANameKeepsItWhenItsParentsHaveNames) {
  auto* a = Named(Free(Polar(0.4, 10), ""));
  auto* b = Named(Free(Polar(0.6, 150), ""));
  Segment(a, b);
  LineOf(Definition::TwoPoints, {a, b});
  // Where the parents have no names either, the name is written as it always was.
  EXPECT_EQ(Text().find(" EMPTY"), std::string::npos);
  a->SetName("p");
  RayOf(Definition::VertexAndOtherPoint, a, b);
  const std::string text = Text();
  const std::string empty = "NAME:          " + std::string(20, ' ') + " EMPTY\r\n";
  EXPECT_NE(text.find("TYPE:          LineSeg\r\n" + empty), std::string::npos) << text;
  EXPECT_NE(text.find("TYPE:          Line\r\n" + empty), std::string::npos) << text;
  // The ray took the name it has from its parents, and writes it as any name.
  EXPECT_NE(text.find("TYPE:          Ray\r\nNAME:          p\r\n"), std::string::npos) << text;
  const std::vector<std::string> built = Structure();
  Reload();
  EXPECT_EQ(FirstStructureDifference(Structure(), built), "");
}

// Figures built at random through every construction item, with points renamed and drawings
// loaded into them, come back from their files with every object on the same parents.
TEST_F(SameNameParentsTest, RandomFiguresReloadAsTheyWereBuilt) {
  constexpr unsigned kFigures = 150;
  constexpr int kSteps = 70;
  int withPlaces = 0;
  int withKeptEmptyNames = 0;
  for (unsigned seed = 1; seed <= kFigures; ++seed) {
    DeleteAllObjects(shell->objectList);
    NamePoolClear(shell->namePool);
    RandomFigure figure(*shell, seed);
    for (int step = 0; step < kSteps; ++step) {
      if (step % 23 == 22 && Objects().size() < 100) {
        figure.LoadItsOwnDrawing();
      } else {
        figure.Step();
      }
    }
    const std::string text = Text();
    const std::vector<std::string> built = Structure();
    withPlaces += text.find(" OBJECT: ") != std::string::npos ? 1 : 0;
    withKeptEmptyNames += text.find(" EMPTY") != std::string::npos ? 1 : 0;
    Reload();
    ASSERT_EQ(FirstStructureDifference(Structure(), built), "") << "seed " << seed;
  }
  // The figures did hold names that alone would bring back other figures.
  EXPECT_GT(withPlaces, static_cast<int>(kFigures) / 2);
  EXPECT_GT(withKeptEmptyNames, 0);
}

}  // namespace
}  // namespace gyro
