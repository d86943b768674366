// Kept geometry must answer exactly what recomputing the whole chain answers, and must be
// what keeps a drag step from growing with the number of paths through the figure.
#include <gtest/gtest.h>

#include <vector>

#include "hypmath/disk_isometries.h"
#include "hypmath/generators.h"
#include "hypmath/geodesic_constructions.h"
#include "object_fixture.h"

namespace gyro {
namespace {

class GeometryCacheTest : public ObjectTest {
 protected:
  // Each point after the first two is the midpoint of the two before it: the last one
  // depends on the first by a Fibonacci number of paths.
  void BuildChain(int midpoints) {
    chain.push_back(Free(0.6, 0.1));
    chain.push_back(Free(-0.5, -0.4));
    for (int i = 0; i < midpoints; ++i) {
      chain.push_back(PointOf(Definition::Midpoint, {chain[chain.size() - 2], chain.back()}));
    }
  }
  std::vector<ExtComplex> Positions() {
    std::vector<ExtComplex> positions;
    for (PointObject* point : chain) positions.push_back(Position(point));
    return positions;
  }
  void ExpectSameWithoutKeeping() {
    const std::vector<ExtComplex> kept = Positions();
    context.keepComputedGeometry = false;
    const std::vector<ExtComplex> recomputed = Positions();
    context.keepComputedGeometry = true;
    ASSERT_EQ(kept.size(), recomputed.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
      ASSERT_TRUE(IsFinite(kept[i])) << i;
      // Bit for bit: exact equality of both parts.
      EXPECT_TRUE(CEqual(kept[i], recomputed[i])) << "point " << i;
    }
  }
  std::vector<PointObject*> chain;
};

TEST_F(GeometryCacheTest, ChainOfThirtyMidpointsFollowsItsDragsExactlyAsTheRecipe) {
  BuildChain(30);
  // The recipe, point by point, from the two free positions.
  auto expectRecipe = [&] {
    std::vector<ExtComplex> recipe = {chain[0]->StoredPosition(), chain[1]->StoredPosition()};
    for (std::size_t i = 2; i < chain.size(); ++i) {
      recipe.push_back(MidpointOf(recipe[i - 2], recipe[i - 1]));
    }
    const std::vector<ExtComplex> positions = Positions();
    for (std::size_t i = 0; i < chain.size(); ++i) {
      ASSERT_TRUE(IsFinite(positions[i])) << i;
      EXPECT_TRUE(CEqual(positions[i], recipe[i])) << "point " << i;
    }
  };
  expectRecipe();
  for (double step = 0; step < 1; step += 0.125) {
    chain[step < 0.5 ? 0 : 1]->SetPosition(Z(0.7 - step, 0.2 + step / 2));
    expectRecipe();
  }
}

TEST_F(GeometryCacheTest, ChainGivesTheSamePositionsWithAndWithoutKeptGeometry) {
  BuildChain(16);  // recomputing it whole, without kept answers, costs thousands of midpoints
  ExpectSameWithoutKeeping();
  chain[0]->SetPosition(Z(0.2, 0.7));
  ExpectSameWithoutKeeping();
  chain[1]->SetPosition(Z(-0.1, -0.8));
  chain[0]->SetPosition(Z(0.3, 0.6));
  ExpectSameWithoutKeeping();
  for (PointObject* point : chain) point->Transform({RotationAbout(Real(30), Z(0.1, 0.2)), true});
  ExpectSameWithoutKeeping();
}

TEST_F(GeometryCacheTest, DragStepOfALongChainComputesEachPositionAtMostTwice) {
  BuildChain(30);
  const std::uint64_t before = context.computedAnswers;
  const long hidesBefore = backend.hides;
  chain[0]->SetPosition(Z(0.1, 0.5));
  EXPECT_LE(context.computedAnswers - before, 2 * chain.size());
  // Hidden and shown once each: the free point and every point after it.
  EXPECT_EQ(backend.hides - hidesBefore, static_cast<long>(2 * (chain.size() - 1)));
  EXPECT_TRUE(IsFinite(Position(chain.back())));
}

// A perpendicular bisector is made from its segment's points, so a drag step need not compute
// the segment's line on the way to it; a foot of perpendicular on the segment asks for the
// line, and gets the one the segment's points give.
TEST_F(GeometryCacheTest, ASegmentsLineIsComputedOnlyForAChildThatAsksForIt) {
  LineSegObject* segment = Segment(Free(0.1, 0.2), Free(-0.4, 0.5));
  LineObject* bisector = LineOf(Definition::PerpBisector, {segment});
  PointObject* foot = PointOf(Definition::FootOfPerp, {Free(0.5, 0.5), segment});
  // Every kept answer stale, as after a drag, with nothing redrawn yet.
  StoredGeometryChanged(context);
  std::uint64_t before = context.computedAnswers;
  EXPECT_TRUE(IsFinite(LineGeometry(bisector).End1));
  EXPECT_EQ(context.computedAnswers - before, 3u);  // the bisector and the segment's points
  before = context.computedAnswers;
  const ExtComplex kept = Position(foot);
  EXPECT_EQ(context.computedAnswers - before, 3u);  // the foot, its free point, the line
  context.keepComputedGeometry = false;
  EXPECT_TRUE(CEqual(Position(foot), kept));
}

TEST_F(GeometryCacheTest, EveryChangeOfStoredGeometryIsSeenByTheNextQuery) {
  PointObject* centre = Free(0.1, 0);
  PointObject* other = Free(0.4, 0.2);
  CircleObject* circle = FixedCircle(centre, 0.5);
  CircleObject* through = CircleThrough(other, centre);
  IdealPointObject* ideal = FreeIdeal(1, 0);
  RayObject* ray = RayOf(Definition::VertexAndIdealPoint, ideal, centre);
  PointObject* crossing = PointOf(Definition::CircIntersectPlus, {circle, through});
  auto answers = [&] {
    return std::vector<long double>{static_cast<long double>(RadiusFactor(circle)),
                                    static_cast<long double>(EuclideanCircle(through).Radius),
                                    Re(EuclideanCircle(circle).Centre),
                                    Re(RayEnd(ray)),
                                    Im(RayEnd(ray)),
                                    Re(Position(crossing))};
  };
  auto unkept = [&] {
    context.keepComputedGeometry = false;
    const auto fresh = answers();
    context.keepComputedGeometry = true;
    return fresh;
  };
  const auto first = answers();
  circle->SetRadius(Real(0.3));
  EXPECT_EQ(answers(), unkept());
  other->SetPosition(Z(0.5, 0.1));
  EXPECT_EQ(answers(), unkept());
  ideal->SetPosition(Z(0, 1));
  EXPECT_EQ(answers(), unkept());
  centre->Transform({RotationAbout(Real(10), Z(0)), true});
  EXPECT_EQ(answers(), unkept());
  EXPECT_NE(answers(), first);
}

}  // namespace
}  // namespace gyro
