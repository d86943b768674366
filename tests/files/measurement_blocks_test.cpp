// Measurements in the drawing file: their blocks, reading them back, and what a reader that
// does not know them makes of a file that has them.
#include <regex>

#include "drawing_fixture.h"
#include "files/drawing_reader.h"
#include "objects/measurement_object.h"

namespace gyro {
namespace {

class MeasurementBlocksTest : public DrawingTest {
 protected:
  MeasurementObject* MeasurementOf(ObjectKind kind,
                                   std::initializer_list<ConstructionObject*> parents) {
    return Add(new MeasurementObject(context(), kind, Parents(parents), MeasurementDefinition(kind),
                                     ""));
  }
  // The figure of BuildEveryKindAndDefinition with one measurement of each kind, made in
  // between its objects, not after them.
  void BuildWithMeasurements() {
    auto* a = Named(Free(Polar(0.655, 18.435), "A"));
    auto* b = Named(Free(Polar(0.962, 116.565), "B"));
    auto* c = Named(Free(Polar(1.125, 281.31), "C"));
    auto* e = Named(FreeIdeal(30, "e"));
    MeasurementOf(ObjectKind::Triangle, {a, b, e});
    auto* ab = LineOf(Definition::TwoPoints, {a, b});
    MeasurementOf(ObjectKind::Angle, {a, c, b});
    auto* bc = LineOf(Definition::TwoPoints, {b, c});
    MeasurementOf(ObjectKind::LineAngle, {ab, bc});
    MeasurementOf(ObjectKind::Parallelism, {c, ab});
    auto* circle = CircleThrough(b, c);
    circle->SetName("BCCIRC");
    MeasurementOf(ObjectKind::CircleSize, {circle});
    Named(PointOf(Definition::Midpoint, {a, c}, "M"));
  }
  DrawingReadCounts Read(const std::string& text) {
    LineReader lines = MemoryLines(text);
    return ReadDrawing(lines, shell->objectContext, shell->objectList, shell->namePool);
  }
  // Kind and name of every object, oldest first, with each measurement's values.
  std::vector<std::string> Described() {
    std::vector<std::string> all;
    for (ConstructionObject* object : Objects()) {
      std::string line = std::string(KindName(object->GetKind())) + " " + object->GetName();
      if (IsMeasurement(object->GetKind())) {
        const MeasurementValues v = Measure(object);
        line += " " + RealToText(v.degrees, 0, 3) + " " + RealToText(v.triangle.area, 0, 3) +
                " " + RealToText(v.circle.area, 0, 3) + (v.defined ? "" : " undefined");
      }
      all.insert(all.begin(), line);
    }
    return all;
  }
};

TEST_F(MeasurementBlocksTest, SavedAfterEverythingElseAndReadBackTheSame) {
  BuildWithMeasurements();
  const std::string saved = Text();
  // Each measurement's block, in the usual layout, comes after the figure's last object.
  const std::size_t lastFigureBlock = saved.find("NAME:          M\r\n");
  ASSERT_NE(lastFigureBlock, std::string::npos);
  for (const char* block :
       {"TYPE:          Triangle\r\nNAME:          TriangleABe\r\nDEFINITION:    ThreeVertices\r\n"
        "COLOR:         Lightmagenta\r\nPARENTS:\r\n               NAME: A\r\n"
        "               NAME: B\r\n               NAME: e\r\n",
        "TYPE:          Angle\r\nNAME:          AngleACB\r\nDEFINITION:    VertexAngle\r\n",
        "TYPE:          LineAngle\r\nNAME:          LineAngleABBC\r\nDEFINITION:    TwoLines\r\n",
        "TYPE:          Parallelism\r\nNAME:          ParallelismCAB\r\n"
        "DEFINITION:    PointAndLine\r\n",
        "TYPE:          CircleSize\r\nNAME:          CircleSizeBCCIRC\r\n"
        "DEFINITION:    OfCircle\r\nCOLOR:         Lightmagenta\r\nPARENTS:\r\n"
        "               NAME: BCCIRC\r\n"}) {
    const std::size_t at = saved.find(block);
    EXPECT_NE(at, std::string::npos) << block;
    EXPECT_GT(at, lastFigureBlock) << block;
  }
  const std::vector<std::string> before = Described();
  DeleteAllObjects(shell->objectList);
  const DrawingReadCounts counts = Read(saved);
  EXPECT_EQ(counts.skipped, 0);
  EXPECT_EQ(Text(), saved);
  // The same objects with the same values; only the measurements stand last now.
  std::vector<std::string> after = Described();
  std::vector<std::string> expected = before;
  std::stable_partition(expected.begin(), expected.end(), [](const std::string& line) {
    return !std::regex_search(line, std::regex("^(Angle|LineAngle|Triangle|CircleSize|Parallelism) "));
  });
  EXPECT_EQ(after, expected);
}

// A reader of the older format knows neither the kinds nor the definitions of the
// measurements: for each block it reads one parent line and skips the kind. Renaming the
// words to ones this reader does not know either gives exactly that reading.
TEST_F(MeasurementBlocksTest, AReaderThatDoesNotKnowThemLoadsEverythingElse) {
  BuildWithMeasurements();
  std::string saved = Text();
  const std::vector<std::string> figure = [&] {
    std::vector<std::string> all;
    for (const std::string& line : Described()) {
      if (!std::regex_search(line, std::regex("^(Angle|LineAngle|Triangle|CircleSize|Parallelism) "))) {
        all.push_back(line);
      }
    }
    return all;
  }();
  for (const char* word : {"Angle", "LineAngle", "Triangle", "CircleSize", "Parallelism",
                           "VertexAngle", "TwoLines", "ThreeVertices", "OfCircle", "PointAndLine"}) {
    saved = std::regex_replace(saved, std::regex("(TYPE|DEFINITION):( +)" + std::string(word) + "\r\n"),
                               "$1:$2Unknown" + std::string(word) + "\r\n");
  }
  DeleteAllObjects(shell->objectList);
  Read(saved);
  EXPECT_EQ(Described(), figure);
}

TEST_F(MeasurementBlocksTest, AFileWithoutMeasurementsIsWrittenAsBefore) {
  BuildEveryKindAndDefinition();
  const std::string without = Text();
  EXPECT_EQ(without.find("Lightmagenta"), std::string::npos);
  // A measurement's block with another kind's definition, a missing parent, or a line with a
  // measurement's definition builds nothing.
  DeleteAllObjects(shell->objectList);
  const DrawingReadCounts counts =
      Read(kTypedHeader + TypedBlock("Point", "A", "Coordinate", {}, {"0.300", "10.000"}) +
           TypedBlock("Point", "B", "Coordinate", {}, {"0.500", "100.000"}) +
           TypedBlock("Angle", "X", "TwoLines", {"A", "B"}, {}) +
           TypedBlock("Triangle", "Y", "ThreeVertices", {"A", "B", "Z"}, {}) +
           TypedBlock("Line", "W", "PointAndLine", {"A", "B"}, {}) +
           TypedBlock("Point", "C", "Coordinate", {}, {"0.500", "200.000"}));
  EXPECT_EQ(counts.built, 3);
  EXPECT_EQ(counts.skipped, 3);
}

}  // namespace
}  // namespace gyro
