// The text the writer produces, line by line where the layout is fixed.
#include "files/drawing_writer.h"

#include <string>

#include "display/polar_point.h"
#include "drawing_fixture.h"
#include "hypmath/disk_isometries.h"

namespace gyro {
namespace {

using DrawingWriterTest = DrawingTest;

// The lines of each object's block, after its hyphen line; the text must end with a line end.
std::vector<std::vector<std::string>> Blocks(const std::string& text) {
  std::vector<std::vector<std::string>> blocks;
  std::size_t start = 0;
  int line = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string content = text.substr(start, end - start);
    if (line++ < 2) continue;
    if (content == "------------------------------------------") {
      blocks.emplace_back();
    } else if (!blocks.empty()) {
      blocks.back().push_back(content);
    }
  }
  EXPECT_EQ(start, text.size()) << "the text does not end with a line end";
  return blocks;
}

using Lines = std::vector<std::string>;

TEST_F(DrawingWriterTest, OneFreePointAtTheCentreIsWrittenExactly) {
  Free(Z(0, 0), "A");
  EXPECT_EQ(Text(), kOnePointDrawing);
}

TEST_F(DrawingWriterTest, ObjectsAreWrittenOldestFirstWithTheirParentsInListOrder) {
  auto* a = Free(Z(0.2, 0.1), "A");
  auto* b = Free(Z(-0.3, 0.2), "B");
  Segment(a, b);
  const auto blocks = Blocks(Text());
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0][1], "NAME:          A");
  EXPECT_EQ(blocks[1][1], "NAME:          B");
  EXPECT_EQ(blocks[2], (Lines{"TYPE:          LineSeg", "NAME:          AB",
                              "DEFINITION:    TwoPoints", "COLOR:         White", "PARENTS:",
                              "               NAME: A", "               NAME: B"}));
}

TEST_F(DrawingWriterTest, NumbersHaveThreeDecimalsAndAnglesStayBelow360) {
  struct Case {
    ExtComplex position;
    const char* radius;
    const char* theta;
  };
  // ln 3 straight below the centre; a tiny negative angle that would round to 360.000.
  const Case cases[] = {
      {PointFromPolar(Ln(Real(3)), Real(270)), "1.099", "270.000"},
      {PointFromPolar(Real(0.5), Real(-1e-6L)), "0.500", "0.000"},
      {PointFromPolar(Real(2), Real(123.4567L)), "2.000", "123.457"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theta);
    DeleteAllObjects(shell->objectList);
    Free(c.position, "A");
    const auto blocks = Blocks(Text());
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(Lines(blocks[0].begin() + 6, blocks[0].end()),
              (Lines{std::string("RADIUS:        ") + c.radius,
                     std::string("THETA:         ") + c.theta}));
  }
}

TEST_F(DrawingWriterTest, CirclesWriteTheirRadiusAndHighlightedObjectsTheirColour) {
  auto* a = Free(Z(0, 0), "A");
  auto* b = Free(Z(0.5, 0), "B");
  auto* fixed = FixedCircle(a, 0.5);
  fixed->SetColour(Colour::Lightred);
  CircleThrough(a, b);
  const auto blocks = Blocks(Text());
  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(blocks[2], (Lines{"TYPE:          Circle", "NAME:          ",
                              "DEFINITION:    FixedRadius", "COLOR:         Lightred", "PARENTS:",
                              "               NAME: A", "RADIUS:        0.500"}));
  // tanh(d/2) = 0.5 gives d = ln 3.
  EXPECT_EQ(blocks[3].back(), "RADIUS:        1.099");
}

TEST_F(DrawingWriterTest, UndefinedGeometryIsWrittenAsNumbersThatReadBack) {
  auto* a = Free(Z(0.2, 0), "A");
  // A point of no definition, a circle on it, an ideal end of a line of one point twice.
  auto* nowhere = PointOf(Definition::NoDefinition, {}, "N");
  CircleThrough(nowhere, a);
  auto* none = LineOf(Definition::TwoPoints, {a, a});
  IdealOf(Definition::EndPoint1ofLine, none, "g");
  // A fixed radius whose factor left the range keeps a number too.
  FixedCircle(a, 1e30);
  const auto blocks = Blocks(Text());
  ASSERT_EQ(blocks.size(), 6u);
  const Lines values = {blocks[1][6], blocks[1][7], blocks[2].back(), blocks[4].back(),
                        blocks[5].back()};
  EXPECT_EQ(values, (Lines{"RADIUS:        0.000", "THETA:         0.000", "RADIUS:        0.000",
                           "THETA:         0.000", "RADIUS:        999999.999"}));
}

// Centring one of two points 54 apart moves the other beyond what the real type holds inside
// the disk; it stays at the farthest place inside, and is written with that radius.
TEST_F(DrawingWriterTest, APointTransformedPastTheReachOfTheRealTypeIsWrittenWhereItStays) {
  auto* a = Free(PointStrictlyInside(Real(27), Real(0)), "A");
  auto* b = Free(PointStrictlyInside(Real(27), Real(180)), "B");
  const Transformation centring{DiskTranslation(CScale(-1, Position(a))), true};
  b->Transform(centring);
  a->Transform(centring);
  const auto blocks = Blocks(Text());
  ASSERT_EQ(blocks.size(), 2u);
  const std::string label = "RADIUS:        ";
  ASSERT_EQ(blocks[1][6].substr(0, label.size()), label);
  const double radius = std::stod(blocks[1][6].substr(label.size()));
  const double farthest =
      static_cast<double>(PolarRadius(PointStrictlyInside(Real(1e6), Real(180))));
  EXPECT_NEAR(radius, farthest, 1.5);
  EXPECT_EQ(blocks[1][7], "THETA:         180.000");
}

}  // namespace
}  // namespace gyro
