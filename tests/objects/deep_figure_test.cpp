// A drawing file can hold a figure far deeper than the call stack could follow: a change of
// stored geometry must recompute it without recursing along its chains, and give what
// computing it oldest first gives.
#include <gtest/gtest.h>

#include <vector>

#include "hypmath/disk_isometries.h"
#include "hypmath/geodesic_constructions.h"
#include "object_fixture.h"

namespace gyro {
namespace {

class DeepFigureTest : public ObjectTest {};

TEST_F(DeepFigureTest, MidpointChainOfAHundredThousandFollowsItsChangesExactlyAsTheRecipe) {
  constexpr int kPoints = 100000;
  std::vector<PointObject*> chain = {Free(0.6, 0.1), Free(-0.5, -0.4)};
  while (chain.size() < kPoints) {
    chain.push_back(PointOf(Definition::Midpoint, {chain[chain.size() - 2], chain.back()}));
  }
  auto expectRecipe = [&] {
    ExtComplex older = chain[0]->StoredPosition();
    ExtComplex newer = chain[1]->StoredPosition();
    for (std::size_t i = 2; i < chain.size(); ++i) {
      const ExtComplex next = MidpointOf(older, newer);
      older = newer;
      newer = next;
    }
    const ExtComplex newest = Position(chain.back());
    ASSERT_TRUE(IsFinite(newest));
    EXPECT_TRUE(CEqual(newest, newer));
  };
  // A drag step redraws the newest point first.
  chain[0]->SetPosition(Z(0.1, 0.5));
  expectRecipe();
  // A transformation changes the free points without drawing; the query itself recomputes.
  for (PointObject* point : {chain[0], chain[1]}) {
    point->Transform({RotationAbout(Real(40), Z(0.2, -0.1)), true});
  }
  expectRecipe();
}

// One link of every kind that can be a parent: segment, perpendicular bisector (which reads
// its segment's points), ideal end point, line through it, foot of a perpendicular, circle
// and circle intersection. The next point lies on the fixed circle about the anchor.
class DeepMixedChainTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    anchor = Free(-0.1, 0.05);
    around = FixedCircle(anchor, 0.5);
  }
  PointObject* Link(PointObject* point) {
    LineSegObject* segment = Segment(point, anchor);
    LineObject* bisector = LineOf(Definition::PerpBisector, {segment});
    IdealPointObject* end = IdealOf(Definition::EndPoint1ofLine, bisector);
    LineObject* line = LineThrough(end, point);
    PointObject* foot = PointOf(Definition::FootOfPerp, {anchor, line});
    CircleObject* circle = FixedCircle(foot, 0.6);
    return PointOf(Definition::CircIntersectPlus, {circle, around});
  }
  PointObject* anchor = nullptr;
  CircleObject* around = nullptr;
};

TEST_F(DeepMixedChainTest, DeepChainOfEveryKindGivesWhatComputingItOldestFirstGives) {
  PointObject* first = Free(0.3, 0.2);
  PointObject* newest = PointOf(Definition::CircIntersectPlus, {FixedCircle(first, 0.6), around});
  for (int i = 0; i < 5000; ++i) newest = Link(newest);
  first->SetPosition(Z(0.25, 0.3));
  const ExtComplex afterDrag = Position(newest);
  ASSERT_TRUE(IsFinite(afterDrag));
  // Everything again, parents before children (the object list is newest first).
  StoredGeometryChanged(context);
  std::vector<ConstructionObject*> newestFirst;
  ObjectList walk = objects;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) newestFirst.push_back(ListCurrent(walk));
  for (auto object = newestFirst.rbegin(); object != newestFirst.rend(); ++object) {
    Position(*object);
    LineGeometry(*object);
    EuclideanCircle(*object);
  }
  EXPECT_TRUE(CEqual(Position(newest), afterDrag));
}

}  // namespace
}  // namespace gyro
