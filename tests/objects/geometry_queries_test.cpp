/*
 * Checks the geometry queries against values worked out by hand in the unit disk. The tests build
 * small figures through the fixture and ask for positions, line ends, ray ends and circle images,
 * comparing them within a tolerance, by symmetry or with the undefined answer. Some then move or
 * transform the free objects and ask again, since derived objects must follow their parents.
 * Helpers compare the ends of a line in either order and decide whether a point lies on it.
 */
#include "objects/geometry_queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hypmath/disk_isometries.h"
#include "hypmath/hyperbolic_measures.h"
#include "object_fixture.h"

namespace gyro {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// The angle is in degrees, counterclockwise from the positive real axis: Polar(1, 90) is i up to
// rounding.
ExtComplex Polar(long double radius, long double degrees) {
  return Z(static_cast<double>(radius * std::cos(degrees * kPi / 180)),
           static_cast<double>(radius * std::sin(degrees * kPi / 180)));
}

// Whether the ends are the two given points, in either order.
::testing::AssertionResult EndsAre(const LineGeometryValues& line, ExtComplex e1, ExtComplex e2) {
  if (!IsFinite(line.End1) || !IsFinite(line.End2)) {
    return ::testing::AssertionFailure() << "no line";
  }
  // Both pairings are summed and the smaller sum decides, so one matching end cannot hide a wrong
  // one. For ends 1 and -1 against -1 and 1, straight is 4 and crossed is 0, which passes.
  const long double straight = Distance(line.End1, e1) + Distance(line.End2, e2);
  const long double crossed = Distance(line.End1, e2) + Distance(line.End2, e1);
  if (std::min(straight, crossed) < 1e-9L) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "ends (" << Re(line.End1) << ", " << Im(line.End1) << ") and (" << Re(line.End2) << ", "
         << Im(line.End2) << ")";
}

// Stricter than having no finite end: both ends and the centre must all carry the undefined value,
// so a half-filled answer does not pass.
bool Undefined(const LineGeometryValues& line) {
  return IsUndefined(line.End1) && IsUndefined(line.End2) && IsUndefined(line.Centre);
}

// Whether z lies on the carrying circle of the line (or on the diameter).
bool OnLine(const LineGeometryValues& line, ExtComplex z) {
  // An infinite centre marks a diameter, which has no carrying circle to measure from. The cross
  // product with End1, a point of modulus 1, is then the distance of z from the diameter.
  if (IsInfinity(line.Centre)) {
    const long double cross = Re(line.End1) * Im(z) - Im(line.End1) * Re(z);
    return std::fabs(cross) < 1e-9L;
  }
  // The radius is taken from End1, which lies on the carrying circle.
  return std::fabs(Distance(z, line.Centre) - Distance(line.End1, line.Centre)) < 1e-9L;
}

using GeometryQueriesTest = ObjectTest;

TEST_F(GeometryQueriesTest, PointDefinitions) {
  PointObject* origin = Free(0, 0);
  PointObject* half = Free(0.5, 0);
  PointObject* minusHalf = Free(-0.5, 0);
  PointObject* up = Free(0, 0.5);
  PointObject* offAxis = Free(0.3, 0.4);
  PointObject* onAxis = Free(0.3, 0);
  // The order of the parents matters for the ends expected below: End1 lies beyond the first
  // point, here at -1, and End2 beyond the second, at 1.
  LineObject* realAxis = LineThrough(origin, half);
  LineObject* imaginaryAxis = LineThrough(origin, up);
  // The perpendicular from 0.3 + 0.4i to the real axis is the circle orthogonal to the unit
  // circle through that point and its mirror image: centre c on the axis with
  // (0.3 - c)^2 + 0.16 = c^2 - 1.
  const long double c = 1.25L / 0.6L;
  // The circle meets the axis at c plus and minus sqrt(c * c - 1). The product of the two is 1, so
  // the smaller, about 0.256, is the one inside the disk.
  const double foot = static_cast<double>(c - std::sqrt(c * c - 1));
  struct Case {
    const char* title;
    ConstructionObject* object;
    ExtComplex expected;
  };
  const Case cases[] = {
      {"midpoint of opposite points", PointOf(Definition::Midpoint, {minusHalf, half}), Z(0)},
      {"midpoint of a point and itself", PointOf(Definition::Midpoint, {offAxis, offAxis}),
       Z(0.3, 0.4)},
      // Half of the distance ln 3 from the centre: tanh(ln 3 / 4) = 2 - sqrt 3.
      {"midpoint of 0 and 0.5", PointOf(Definition::Midpoint, {origin, half}),
       Z(2 - std::sqrt(3.0))},
      {"lines crossing at the centre",
       PointOf(Definition::IntersectOfLines, {realAxis, imaginaryAxis}), Z(0)},
      {"foot from the imaginary axis", PointOf(Definition::FootOfPerp, {up, realAxis}), Z(0)},
      {"foot of a point on the line", PointOf(Definition::FootOfPerp, {onAxis, realAxis}), Z(0.3)},
      {"foot from off the axis", PointOf(Definition::FootOfPerp, {offAxis, realAxis}), Z(foot)},
      {"first end as a point", PointOf(Definition::EndPoint1ofLine, {realAxis}), Z(-1)},
      {"second end as a point", PointOf(Definition::EndPoint2ofLine, {realAxis}), Z(1)},
      {"first end", IdealOf(Definition::EndPoint1ofLine, realAxis), Z(-1)},
      {"second end", IdealOf(Definition::EndPoint2ofLine, imaginaryAxis), Z(0, 1)},
      {"free ideal point", FreeIdeal(0.6, 0.8), Z(0.6, 0.8)},
  };
  // The positions are asked for after the whole table is built, so later objects must not disturb
  // the answers of earlier ones.
  for (const Case& c : cases) EXPECT_TRUE(IsNearValue(Position(c.object), c.expected)) << c.title;
}

TEST_F(GeometryQueriesTest, LineDefinitions) {
  PointObject* origin = Free(0, 0);
  PointObject* half = Free(0.5, 0);
  PointObject* minusHalf = Free(-0.5, 0);
  PointObject* up = Free(0, 0.5);
  LineObject* realAxis = LineThrough(origin, half);
  LineObject* imaginaryAxis = LineThrough(origin, up);
  LineObject* rightPerp = LineOf(Definition::DropPerp, {half, realAxis});
  LineObject* leftPerp = LineOf(Definition::DropPerp, {minusHalf, realAxis});
  LineSegObject* diameterSegment = Segment(minusHalf, half);

  const LineGeometryValues axis = LineGeometry(realAxis);
  EXPECT_TRUE(IsNearValue(axis.End1, Z(-1)));  // beyond the first point
  EXPECT_TRUE(IsNearValue(axis.End2, Z(1)));
  EXPECT_TRUE(IsInfinity(axis.Centre));
  EXPECT_TRUE(IsNearValue(LineGeometry(imaginaryAxis).End1, Z(0, -1)));
  EXPECT_TRUE(IsNearValue(LineGeometry(imaginaryAxis).End2, Z(0, 1)));
  // A segment answers with the ends of the whole line that carries it, not with its own end points
  // at -0.5 and 0.5.
  EXPECT_TRUE(EndsAre(LineGeometry(diameterSegment), Z(-1), Z(1)));

  // Perpendicular to the real axis through 0.5: the mirror image of the axis's point 0.5
  // under inversion lies at 2, so the carrying circle is centred at 1.25 with radius 0.75.
  const LineGeometryValues perpendicular = LineGeometry(rightPerp);
  EXPECT_TRUE(IsNearValue(perpendicular.Centre, Z(1.25)));
  // An end e = x + iy has modulus 1 and its radius is perpendicular to the one from the centre, so
  // 1.25x = 1 and x = 0.8, y = 0.6. Check: 0.45 squared plus 0.6 squared is 0.5625, which is 0.75
  // squared.
  EXPECT_TRUE(EndsAre(perpendicular, Z(0.8, 0.6), Z(0.8, -0.6)));
  EXPECT_TRUE(
      EndsAre(LineGeometry(LineOf(Definition::DropPerp, {up, realAxis})), Z(0, 1), Z(0, -1)));

  // Both lines were dropped onto the real axis, so the axis itself is their common perpendicular.
  EXPECT_TRUE(
      EndsAre(LineGeometry(LineOf(Definition::CommonPerp, {rightPerp, leftPerp})), Z(-1), Z(1)));
  EXPECT_TRUE(Undefined(LineGeometry(LineOf(Definition::CommonPerp, {realAxis, imaginaryAxis}))))
      << "lines that cross have no common perpendicular";
  EXPECT_TRUE(EndsAre(LineGeometry(LineOf(Definition::PerpBisector, {diameterSegment})), Z(0, 1),
                      Z(0, -1)));

  const LineGeometryValues plus =
      LineGeometry(LineOf(Definition::AngBisectorPlus, {realAxis, imaginaryAxis}));
  const LineGeometryValues minus =
      LineGeometry(LineOf(Definition::AngBisectorMinus, {realAxis, imaginaryAxis}));
  // Which diagonal belongs to Plus is left open; Minus must then be the other one, so two equal
  // answers fail.
  const bool plusRising = EndsAre(plus, Polar(1, 45), Polar(1, 225));
  EXPECT_TRUE(plusRising || EndsAre(plus, Polar(1, 135), Polar(1, 315)));
  EXPECT_TRUE(plusRising ? EndsAre(minus, Polar(1, 135), Polar(1, 315))
                         : EndsAre(minus, Polar(1, 45), Polar(1, 225)))
      << "the two bisectors are the two diagonals";
  // The perpendiculars at 0.5 and -0.5 do not meet, so there is no angle to bisect and both
  // definitions must be undefined.
  EXPECT_TRUE(Undefined(LineGeometry(LineOf(Definition::AngBisectorPlus, {rightPerp, leftPerp}))));
  EXPECT_TRUE(Undefined(LineGeometry(LineOf(Definition::AngBisectorMinus, {rightPerp, leftPerp}))));

  const LineGeometryValues towardsFirst =
      LineGeometry(LineOf(Definition::AsymParallel1, {up, realAxis}));
  const LineGeometryValues towardsSecond =
      LineGeometry(LineOf(Definition::AsymParallel2, {up, realAxis}));
  ASSERT_TRUE(IsFinite(towardsFirst.End1) && IsFinite(towardsSecond.End1));
  // The parallel has to share the end of the axis named by its definition, -1 for the first and 1
  // for the second, but it may hold it as either of its own ends.
  EXPECT_TRUE(IsNearValue(towardsFirst.End1, Z(-1)) || IsNearValue(towardsFirst.End2, Z(-1)));
  EXPECT_TRUE(IsNearValue(towardsSecond.End1, Z(1)) || IsNearValue(towardsSecond.End2, Z(1)));
  EXPECT_TRUE(OnLine(towardsFirst, Z(0, 0.5)));
  EXPECT_TRUE(OnLine(towardsSecond, Z(0, 0.5)));
}

TEST_F(GeometryQueriesTest, RayEnds) {
  PointObject* origin = Free(0, 0);
  PointObject* half = Free(0.5, 0);
  PointObject* close = Free(0.505, 0);
  IdealPointObject* ideal = FreeIdeal(0, -1);
  // The second argument is the vertex and the first the point aimed at: from 0 through 0.5 the ray
  // ends at 1, and with the two swapped it runs from 0.5 through 0 to -1.
  EXPECT_TRUE(IsNearValue(RayEnd(RayOf(Definition::VertexAndOtherPoint, half, origin)), Z(1)));
  EXPECT_TRUE(IsNearValue(RayEnd(RayOf(Definition::VertexAndOtherPoint, origin, half)), Z(-1)));
  // The points are 0.005 apart, so this takes the short case and the end is the other point itself
  // rather than 1.
  EXPECT_TRUE(IsNearValue(RayEnd(RayOf(Definition::VertexAndOtherPoint, close, half)), Z(0.505)))
      << "within 0.01 the ray ends at the other point";
  EXPECT_TRUE(IsNearValue(RayEnd(RayOf(Definition::VertexAndIdealPoint, ideal, half)), Z(0, -1)));
}

TEST_F(GeometryQueriesTest, Circles) {
  PointObject* origin = Free(0, 0);
  PointObject* half = Free(0.5, 0);
  CircleObject* through = CircleThrough(origin, half);
  CircleObject* fixed = FixedCircle(origin, std::log(3.0));
  for (CircleObject* circle : {through, fixed}) {
    // The radius factor is the exponential of the hyperbolic radius. The distance from 0 to 0.5 is
    // ln(1.5 / 0.5) = ln 3, so both circles have factor 3 and Euclidean radius (3 - 1) / (3 + 1) =
    // 0.5.
    EXPECT_NEAR(static_cast<double>(RadiusFactor(circle)), 3.0, 1e-9);
    const EuclideanCircleValues image = EuclideanCircle(circle);
    EXPECT_TRUE(IsNearValue(image.Centre, Z(0)));
    EXPECT_NEAR(static_cast<double>(image.Radius), 0.5, 1e-9);
  }
  // Off the centre the Euclidean image is no longer centred on the hyperbolic centre, but
  // passes through the point on the circle and through the points at the same distance
  // from the centre along the diameter (the images under the translation to the centre of
  // the points at that distance from 0).
  PointObject* centre = Free(0.3, 0);
  PointObject* onCircle = Free(0.5, 0.2);
  const EuclideanCircleValues image = EuclideanCircle(CircleThrough(centre, onCircle));
  // The hyperbolic tangent of half a distance is the Euclidean modulus of a point that far from 0.
  // Here it is about 0.332, and the translation takes 0.332 and -0.332 to about 0.575 and -0.035.
  // The image is therefore centred near 0.27 with radius near 0.305, and 0.5 + 0.2i lies on it
  // too.
  const Real tanhHalf = TanhHalfFromExp(ExpHypDistance(Z(0.3), Z(0.5, 0.2)));
  for (ExtComplex onImage : {Z(0.5, 0.2), TranslatePoint(Z(0.3), MakeComplex(tanhHalf, Real(0))),
                             TranslatePoint(Z(0.3), MakeComplex(-tanhHalf, Real(0)))}) {
    EXPECT_NEAR(static_cast<double>(Distance(onImage, image.Centre)),
                static_cast<double>(image.Radius), 1e-9);
  }
}

TEST_F(GeometryQueriesTest, CircleIntersectionsAreMirrorImagesAndVanishWhenTheCirclesPart) {
  // Circles of hyperbolic radius r about 0 and about c: Euclidean images of radius about 0.3.
  PointObject* left = Free(-0.1, 0);
  PointObject* right = Free(0.1, 0);
  CircleObject* one = FixedCircle(left, 0.62);
  CircleObject* two = FixedCircle(right, 0.62);
  PointObject* plus = PointOf(Definition::CircIntersectPlus, {one, two});
  PointObject* minus = PointOf(Definition::CircIntersectMinus, {one, two});
  const EuclideanCircleValues a = EuclideanCircle(one);
  const EuclideanCircleValues b = EuclideanCircle(two);
  for (PointObject* point : {plus, minus}) {
    const ExtComplex p = Position(point);
    ASSERT_TRUE(IsFinite(p));
    EXPECT_NEAR(static_cast<double>(Distance(p, a.Centre)), static_cast<double>(a.Radius), 1e-9);
    EXPECT_NEAR(static_cast<double>(Distance(p, b.Centre)), static_cast<double>(b.Radius), 1e-9);
  }
  // The centres lie on the real axis: the two points are each other's conjugates, Plus on
  // the left of the direction from the first centre to the second.
  EXPECT_TRUE(IsNearValue(Position(minus), CConj(Position(plus))));
  // Being conjugates does not tell the two apart; the sign of the imaginary part does. From -0.1
  // towards 0.1 the left side is the upper half.
  EXPECT_GT(Im(Position(plus)), 0.1L);

  // The centres are now about 3.1 apart in hyperbolic distance, more than the 1.24 that two radii
  // of 0.62 can span.
  right->SetPosition(Z(0.9, 0));
  EXPECT_TRUE(IsUndefined(Position(plus)));
  EXPECT_TRUE(IsUndefined(Position(minus)));
  right->SetPosition(Z(-0.1, 0));  // the same centre: no intersection to divide out
  EXPECT_TRUE(IsUndefined(Position(plus)));
  // Back at the first position the intersection must return, so neither undefined state may stick
  // to the object.
  right->SetPosition(Z(0.1, 0));
  EXPECT_TRUE(IsFinite(Position(plus)));
}

TEST_F(GeometryQueriesTest, UndefinedSpreadsToEverythingBuiltOnItAndRecovers) {
  PointObject* a = Free(-0.5, 0);
  PointObject* b = Free(0.5, 0);
  PointObject* c = Free(0, 0.5);
  PointObject* d = Free(0, -0.3);  // the line cd is the imaginary axis and crosses ab at 0
  LineObject* ab = LineThrough(a, b);
  LineObject* cd = LineThrough(c, d);
  PointObject* crossing = PointOf(Definition::IntersectOfLines, {ab, cd});
  LineObject* line = LineThrough(crossing, c);
  LineSegObject* seg = Segment(crossing, b);
  PointObject* mid = PointOf(Definition::Midpoint, {crossing, b});
  RayObject* ray = RayOf(Definition::VertexAndOtherPoint, b, crossing);
  CircleObject* circle = CircleThrough(crossing, c);
  CircleObject* fixed = FixedCircle(crossing, 0.5);
  PointObject* end = PointOf(Definition::EndPoint1ofLine, {line});
  // A lambda, so that each call asks the queries anew and the same test serves before the break
  // and after the recovery.
  auto everythingDefined = [&] {
    return IsFinite(Position(crossing)) && !Undefined(LineGeometry(line)) &&
           !Undefined(LineGeometry(seg)) && IsFinite(Position(mid)) && IsFinite(RayEnd(ray)) &&
           RadiusFactor(circle) != Real(-1) && RadiusFactor(fixed) != Real(-1) &&
           IsFinite(EuclideanCircle(fixed).Centre) && IsFinite(Position(end));
  };
  ASSERT_TRUE(everythingDefined());

  // The circle through 0.5i and 0.6 + 0.45i orthogonal to the unit circle has its centre at about
  // 0.365 + 1.25i and radius about 0.83. As 0.83 is less than 1.25, it stays above the real axis.
  d->SetPosition(Z(0.6, 0.45));  // cd no longer reaches the real axis
  EXPECT_TRUE(IsUndefined(Position(crossing)));
  EXPECT_TRUE(Undefined(LineGeometry(line)));
  EXPECT_TRUE(IsUndefined(Position(mid)));
  EXPECT_TRUE(IsUndefined(RayEnd(ray)));
  // Both kinds of circle lose their radius with their centre, even the one whose own radius is a
  // stored number.
  EXPECT_EQ(RadiusFactor(circle), Real(-1));
  EXPECT_EQ(RadiusFactor(fixed), Real(-1));
  EXPECT_EQ(EuclideanCircle(circle).Radius, Real(-1));
  EXPECT_TRUE(IsUndefined(EuclideanCircle(circle).Centre));
  EXPECT_TRUE(IsUndefined(Position(end)));
  // Losing its geometry does not remove an object: the figure has to stay in the list in order to
  // recover.
  EXPECT_FALSE(ListIsEmpty(objects));

  // This is a new place for d, not the old one, so the recovery has to come from the parents and
  // not from remembered answers.
  d->SetPosition(Z(0.1, -0.3));
  EXPECT_TRUE(everythingDefined());
}

TEST_F(GeometryQueriesTest, TransformMovesOnlyFreePoints) {
  PointObject* p = Free(0.3, 0.2);
  PointObject* q = Free(-0.4, 0);
  PointObject* mid = PointOf(Definition::Midpoint, {p, q});
  IdealPointObject* ideal = FreeIdeal(1, 0);
  const ExtComplex midBefore = Position(mid);
  // Reflection in the line through 0 and 0.5, the real axis, is complex conjugation, which gives
  // the expected values below.
  const Transformation reflection = ReflectionIn(Z(0), Z(0.5));
  for (ConstructionObject* object : std::vector<ConstructionObject*>{p, q, mid, ideal}) {
    object->Transform(reflection);
  }
  EXPECT_TRUE(IsNearValue(p->StoredPosition(), Z(0.3, -0.2)));
  // The derived midpoint received the transformation as well, but its stored position must stay 0.
  // Its place comes from p and q, and an isometry takes midpoints to midpoints.
  EXPECT_TRUE(CEqual(mid->StoredPosition(), ComplexZero<Real>()));
  EXPECT_TRUE(IsNearValue(Position(mid), CConj(midBefore))) << "the midpoint follows";

  const Transformation quarterTurn{RotationAbout(Real(90), Z(0)), true};
  // A quarter turn about the centre takes 1 to i; the angle is in degrees.
  ideal->Transform(quarterTurn);
  EXPECT_TRUE(IsNearValue(Position(ideal), Z(0, 1)));
}

TEST_F(GeometryQueriesTest, QueriesOnOtherKindsOrMissingParentsAreUndefined) {
  PointObject* p = Free(0.3, 0.2);
  // A line through two points that has one parent: the query must notice the short list and answer
  // undefined.
  LineObject* lonely = Add(new LineObject(context, Parents({p}), Definition::TwoPoints, ""));
  // Here the parents are complete, but the definition is one for lines, so it gives a point no
  // position.
  PointObject* wrongDefinition = PointOf(Definition::TwoPoints, {p, p});
  IdealPointObject* idealMidpoint =
      Add(new IdealPointObject(context, Parents({p, p}), Z(1), Definition::Midpoint, "I"));
  EXPECT_TRUE(Undefined(LineGeometry(lonely)));
  EXPECT_TRUE(IsUndefined(Position(lonely)));
  EXPECT_TRUE(IsUndefined(Position(wrongDefinition)));
  EXPECT_TRUE(IsUndefined(Position(idealMidpoint)));
  EXPECT_TRUE(Undefined(LineGeometry(p)));
  EXPECT_EQ(RadiusFactor(p), Real(-1));
  // A null object is an accepted argument and counts as undefined.
  EXPECT_TRUE(IsUndefined(RayEnd(nullptr)));
  EXPECT_TRUE(IsUndefined(Position(PointOf(Definition::Midpoint, {p}))));
}

}  // namespace
}  // namespace gyro
