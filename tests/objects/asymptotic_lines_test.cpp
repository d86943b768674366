// Lines through one ideal point are asymptotically parallel: they do not meet, and have no
// angle bisectors and no common perpendicular, however each line was made and wherever its
// points lie, out to the rim. Rounding alone cannot tell such lines from ones that meet far
// out; the shared end tells them exactly.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "display/ideal_point_direction.h"
#include "display/polar_point.h"
#include "object_fixture.h"

namespace gyro {
namespace {

class AsymptoticLinesTest : public ObjectTest {
 protected:
  PointObject* At(ExtComplex z) {
    return Add(new PointObject(context, Parents({}), z, Definition::Coordinate, ""));
  }
  IdealPointObject* IdealAt(double degrees) {
    return Add(new IdealPointObject(context, Parents({}), IdealPointAtAngle(Real(degrees)),
                                    Definition::Coordinate, ""));
  }

  // What two asymptotically parallel lines must not have.
  void ExpectNoMeeting(const std::string& what, ConstructionObject* one, ConstructionObject* two) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(IsFinite(LineGeometry(one).End1) && IsFinite(LineGeometry(two).End1));
    EXPECT_FALSE(IsFinite(Position(PointOf(Definition::IntersectOfLines, {one, two}))));
    EXPECT_FALSE(IsFinite(Position(PointOf(Definition::IntersectOfLines, {two, one}))));
    for (Definition definition :
         {Definition::AngBisectorPlus, Definition::AngBisectorMinus, Definition::CommonPerp}) {
      EXPECT_FALSE(IsFinite(LineGeometry(LineOf(definition, {one, two})).End1))
          << static_cast<int>(definition);
    }
  }
};

TEST_F(AsymptoticLinesTest, LinesSharingAnIdealEndNeitherMeetNorHaveBisectors) {
  const double largest = std::is_same_v<Real, Real6> ? 28 : 43;
  std::mt19937 generator(16);
  std::uniform_real_distribution<double> angle(0, 360);
  std::uniform_real_distribution<double> radius(0, largest);
  auto place = [&] {
    return At(PointStrictlyInside(Real(radius(generator)), Real(angle(generator))));
  };
  for (int k = 0; k < 40; ++k) {
    SCOPED_TRACE(k);
    PointObject* a = place();
    PointObject* b = place();
    PointObject* c = place();
    IdealPointObject* e = IdealAt(angle(generator));
    IdealPointObject* f = IdealAt(angle(generator));
    // Through a point and an ideal point, in both orders, and through two ideal points.
    LineObject* ae = LineThrough(a, e);
    LineObject* eb = LineThrough(e, b);
    LineObject* ef = LineThrough(e, f);
    ExpectNoMeeting("two points and one ideal point", ae, eb);
    ExpectNoMeeting("two ideal points and a point", ef, ae);
    // The ideal ends of a line, as ideal points and as points at the end.
    LineObject* ab = LineThrough(a, b);
    ExpectNoMeeting("first ideal end", ab,
                    LineThrough(c, IdealOf(Definition::EndPoint1ofLine, ab)));
    ExpectNoMeeting("second ideal end", ab,
                    LineThrough(IdealOf(Definition::EndPoint2ofLine, ab), c));
    ExpectNoMeeting("a point at the end", ab,
                    LineThrough(PointOf(Definition::EndPoint2ofLine, {ab}), c));
    // Asymptotic parallels, from a point and from an ideal point, and the perpendicular dropped
    // from an ideal point.
    ExpectNoMeeting("asymptotic parallel", ab, LineOf(Definition::AsymParallel1, {c, ab}));
    ExpectNoMeeting("asymptotic parallel from an ideal point", ab,
                    LineOf(Definition::AsymParallel2, {f, ab}));
    ExpectNoMeeting("perpendicular from an ideal point", LineOf(Definition::DropPerp, {e, ab}),
                    LineThrough(c, e));
  }
}

// Lines whose ends are only near each other still meet; one line built twice shares both
// ends and has no single meeting point with itself.
TEST_F(AsymptoticLinesTest, OnlyAnEndThatIsTheSameSharesIt) {
  // b and the end next to e lie on either side of the diameter towards e.
  PointObject* a = At(ComplexZero<Real>());
  PointObject* b = At(PointFromPolar(Real(1), Real(90)));
  IdealPointObject* e = IdealAt(30);
  IdealPointObject* nearE = IdealAt(29.9);
  EXPECT_TRUE(IsFinite(Position(PointOf(Definition::IntersectOfLines,
                                        {LineThrough(a, e), LineThrough(b, nearE)}))));
  ExpectNoMeeting("one line twice", LineThrough(a, e), LineThrough(a, e));
}

}  // namespace
}  // namespace gyro
