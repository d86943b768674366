/*
 * Checks constructions with points and lines of the disk: midpoints, perpendiculars, bisectors,
 * intersections, circumcentres and the arcs that draw segments. Most results are matrices, turned
 * into positions by GeneratorPoint, LineEnds or LineCircle before they are compared. Known figures
 * on the axes come first; random figures are then tested by geometric properties or against a
 * second way of building the same object. Constructions without a solution must give undefined
 * results, and segments that cannot be drawn as arcs must fall back to straight ones.
 */
#include "hypmath/geodesic_constructions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "typed_real_test.h"

namespace gyro {
namespace {

using hypmath_test::C;
using hypmath_test::ComplexNear;
using hypmath_test::MatrixNear;
using hypmath_test::PG;
using hypmath_test::RealNear;
using hypmath_test::ToLong;
using hypmath_test::Tolerance;

template <class R>
class GeodesicConstructionsTest : public ::testing::Test {};
TYPED_TEST_SUITE(GeodesicConstructionsTest, hypmath_test::RealTypes);

// The line is oriented from a towards b, so exchanging the arguments swaps End1 and End2. Two
// equal points give no line.
template <class R>
BasicCMatrix<R> LineThrough(BasicExtComplex<R> a, BasicExtComplex<R> b) {
  return Bracket(PG(a), PG(b));
}

template <class R>
BasicExtComplex<R> Midpoint(BasicExtComplex<R> a, BasicExtComplex<R> b) {
  // If the midpoint matrix cannot be built, the undefined result passes through here to the
  // caller.
  return GeneratorPoint(MidpointGenerator(PG(a), PG(b)));
}

// Pairs of random disk points at least 0.05 apart.
template <class R>
std::vector<std::pair<BasicExtComplex<R>, BasicExtComplex<R>>> RandomPairs(int count,
                                                                           unsigned seed) {
  // Two points are drawn for each pair. Close pairs are dropped afterwards, so the result can hold
  // fewer than count pairs and callers must go by its size.
  const auto points = hypmath_test::RandomDiskPoints<R>(2 * count, seed);
  std::vector<std::pair<BasicExtComplex<R>, BasicExtComplex<R>>> pairs;
  for (int k = 0; k + 1 < 2 * count; k += 2) {
    if (HypDistance(points[k], points[k + 1]) >= R(0.05)) pairs.push_back({points[k], points[k + 1]});
  }
  return pairs;
}

TYPED_TEST(GeodesicConstructionsTest, ConstructionsOnTheAxes) {
  using R = TypeParam;
  const BasicExtComplex<R> zero = ComplexZero<R>();
  const BasicCMatrix<R> realAxis = LineThrough(zero, C<R>(0.5));
  const BasicCMatrix<R> imaginaryAxis = LineThrough(zero, C<R>(0, 0.5));
  const BasicCMatrix<R> meet = Bracket(realAxis, imaginaryAxis);
  // With A = (0, 2; 2, 0) and B = (0, 2i; -2i, 0), AB has the diagonal -4i, 4i and BA the diagonal
  // 4i, -4i. Their difference has the diagonal -8i, 8i, and its determinant is (-8i)(8i) = 64.
  EXPECT_TRUE(MatrixNear(meet, MatMake(C<R>(0, -8), zero, zero, C<R>(0, 8))));
  EXPECT_TRUE(ComplexNear(MatDet(meet), C<R>(64)));
  EXPECT_TRUE(ComplexNear(IntersectLines(realAxis, imaginaryAxis), zero));
  EXPECT_TRUE(ComplexNear(Midpoint(C<R>(-0.5), C<R>(0.5)), zero));
  // The bisectors of the two axes are the diagonals.
  const BisectorResult<R> bisectors = BisectorGenerators(realAxis, imaginaryAxis);
  const R h = Sqrt(R(0.5));
  const LineEndsResult<R> sum = LineEnds(bisectors.Sum);
  const LineEndsResult<R> difference = LineEnds(bisectors.Difference);
  // Squaring drops the sign of the end, so the test does not fix the orientation: both h + hi and
  // -h - hi square to i. At 135 degrees the square is -i.
  EXPECT_TRUE(ComplexNear(CMul(sum.End2, sum.End2), ComplexI<R>())) << "45 degrees";
  EXPECT_TRUE(ComplexNear(CMul(difference.End2, difference.End2), CScale(-1, ComplexI<R>())))
      << "135 degrees";
  // Opposite ends mean that the bisector is a diameter, as it must be when the axes cross at 0.
  EXPECT_TRUE(ComplexNear(CAdd(sum.End1, sum.End2), zero));
  EXPECT_TRUE(RealNear(Abs(ReOf(sum.End2)), h));
}

TYPED_TEST(GeodesicConstructionsTest, Circumcentres) {
  using R = TypeParam;
  // These are circles of the plane, so the points may lie outside the disk. The points 0, 19 + 19i
  // and 38 are all 19 away from 19. Beyond some limit between 19 and 21 the centre counts as
  // undefined, and the row with 21i checks that the limit holds along the imaginary axis too.
  const struct {
    const char* what;
    BasicExtComplex<R> p, q, r, expected;
  } cases[] = {
      {"unit circle", C<R>(1), C<R>(0, 1), C<R>(-1), C<R>(0)},
      {"collinear", C<R>(0), C<R>(0.1), C<R>(0.2), ComplexUndefined<R>()},
      {"one point three times", C<R>(0.3), C<R>(0.3), C<R>(0.3), ComplexUndefined<R>()},
      {"centre 19 out", C<R>(0), C<R>(19, 19), C<R>(38), C<R>(19)},
      {"centre 21 out is too far", C<R>(0), C<R>(21, 21), C<R>(42), ComplexUndefined<R>()},
      {"centre 21 up is too far", C<R>(0), C<R>(21, 21), C<R>(0, 42), ComplexUndefined<R>()},
      {"undefined point", C<R>(0), ComplexUndefined<R>(), C<R>(1), ComplexUndefined<R>()},
      {"point at infinity", C<R>(0.5), C<R>(0, 0.5), ComplexInfinity<R>(), ComplexUndefined<R>()},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(ComplexNear(Circumcentre(c.p, c.q, c.r), c.expected)) << c.what;
  }
}

TYPED_TEST(GeodesicConstructionsTest, MidpointsOfRandomPairs) {
  using R = TypeParam;
  const R tolerance = R(10) * Tolerance<R>();
  for (const auto& [a, b] : RandomPairs<R>(300, 11)) {
    const BasicExtComplex<R> m = Midpoint(a, b);
    ASSERT_TRUE(IsFinite(m));
    const R d = HypDistance(a, b);
    EXPECT_TRUE(RealNear(HypDistance(a, m), HypDistance(m, b), tolerance));
    // Equal distances hold on the whole perpendicular bisector. Only on the segment itself do the
    // two distances add up to d, so both checks are needed to single out the midpoint.
    EXPECT_TRUE(RealNear(HypDistance(a, m) + HypDistance(m, b), d, tolerance));
    // The perpendicular bisector crosses the line through the points at the midpoint.
    const BasicExtComplex<R> crossing =
        IntersectLines(PerpBisectorGenerator(PG(a), PG(b)), LineThrough(a, b));
    // Finds the same point a second way, through the bisector and an intersection.
    EXPECT_TRUE(ComplexNear(crossing, m, tolerance));
  }
  // Equal points still have a midpoint, although there is no line through them.
  EXPECT_TRUE(ComplexNear(Midpoint(C<R>(0.4, -0.3), C<R>(0.4, -0.3)), C<R>(0.4, -0.3)));
}

// The foot of the perpendicular from P to a line makes a right angle, so the hyperbolic
// Pythagoras holds for P, the foot and any second point Q of the line.
TYPED_TEST(GeodesicConstructionsTest, FootOfPerpendicularMakesARightAngle) {
  using R = TypeParam;
  const auto pairs = RandomPairs<R>(300, 23);
  const auto others = hypmath_test::RandomDiskPoints<R>(300, 29);
  // The bound is the number of pairs, which may be below 300; indexing others by the same k
  // therefore stays in range.
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto& [q, b] = pairs[k];
    const BasicExtComplex<R> p = others[k];
    const BasicCMatrix<R> line = LineThrough(q, b);
    // The bracket of a line and a point is the perpendicular through that point; bracketing it
    // with the line again gives the crossing, which is the foot.
    const BasicCMatrix<R> perpendicular = Bracket(line, PG(p));
    const BasicExtComplex<R> foot = GeneratorPoint(Bracket(line, perpendicular));
    ASSERT_TRUE(IsFinite(foot)) << k;
    const long double legP = ToLong(HypDistance(foot, p));
    const long double legQ = ToLong(HypDistance(foot, q));
    const long double hypotenuse = ToLong(HypDistance(p, q));
    // For a right angle at the foot, cosh of the hypotenuse is the product of the cosh of the
    // legs. If p is on the line its leg is 0 with cosh 1, and the other leg equals the hypotenuse.
    EXPECT_TRUE(RealNear(R(std::cosh(hypotenuse)), R(std::cosh(legP) * std::cosh(legQ)),
                         R(100) * Tolerance<R>()))
        << k;
    // A point of the line is its own foot.
    EXPECT_TRUE(ComplexNear(GeneratorPoint(Bracket(line, Bracket(line, PG(q)))), q,
                            R(10) * Tolerance<R>()))
        << k;
  }
}

// Taken from the line's ends, the foot from a point or an ideal point is the one the brackets
// give, and the perpendicular from an ideal point ends at that point exactly, in the
// orientation of its bracket.
TYPED_TEST(GeodesicConstructionsTest, FootAndPerpendicularFromTheEndsAgreeWithTheBrackets) {
  using R = TypeParam;
  const auto pairs = RandomPairs<R>(200, 41);
  const auto others = hypmath_test::RandomDiskPoints<R>(200, 43);
  const auto angles = hypmath_test::RandomAngles(200, 47);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    // Adds k to the message of a failure inside this round, since the checks below do not print it
    // themselves.
    SCOPED_TRACE(k);
    const auto& [a, b] = pairs[k];
    const BasicCMatrix<R> line = LineThrough(a, b);
    const LineEndsResult<R> ends = LineEnds(line);
    const BasicExtComplex<R> p = others[k];
    const BasicExtComplex<R> ideal = CCis(R(angles[k]));
    // Three positions are tried: inside the disk, on the unit circle, and on the line itself,
    // where the foot is the point.
    for (const BasicExtComplex<R> z : {p, ideal, a}) {
      EXPECT_TRUE(ComplexNear(FootOfPerpendicular(z, ends.End1, ends.End2),
                              GeneratorPoint(Bracket(line, Bracket(line, PG(z)))),
                              R(100) * Tolerance<R>()));
    }
    const LineCircleResult<R> perpendicular =
        PerpendicularFromIdealPoint(ideal, ends.End1, ends.End2);
    // The order of the arguments matters: with the line first the bracket would change sign and
    // the expected ends would swap.
    const LineEndsResult<R> expected = LineEnds(Bracket(PG(ideal), line));
    EXPECT_TRUE(ComplexNear(perpendicular.End1, expected.End1, R(100) * Tolerance<R>()));
    EXPECT_TRUE(ComplexNear(perpendicular.End2, expected.End2, R(100) * Tolerance<R>()));
    // This check is exact, so the given ideal point has to be passed on and not recomputed. It may
    // be either end, depending on the side of the line it lies on.
    EXPECT_TRUE(CEqual(perpendicular.End1, ideal) || CEqual(perpendicular.End2, ideal));
  }
  // From an end of the line there is no foot.
  const LineEndsResult<R> axis = LineEnds(LineThrough(ComplexZero<R>(), C<R>(0.5)));
  // A perpendicular from an end of the line would have to meet the line at that end, outside the
  // open disk. The two checks try one end each, -1 and then 1.
  EXPECT_TRUE(IsUndefined(FootOfPerpendicular(axis.End1, axis.End1, axis.End2)));
  EXPECT_TRUE(IsUndefined(PerpendicularFromIdealPoint(axis.End2, axis.End1, axis.End2).End1));
}

// Seen from the crossing point, the bisectors halve the angles between the two lines.
TYPED_TEST(GeodesicConstructionsTest, BisectorsOfRandomCrossingLines) {
  using R = TypeParam;
  const auto centres = hypmath_test::RandomDiskPoints<R>(100, 31);
  const auto angles = hypmath_test::RandomAngles(200, 37);
  for (std::size_t k = 0; k < centres.size(); ++k) {
    // Lines have no direction here, so the difference is reduced modulo pi to the range from -pi /
    // 2 to pi / 2. Directions 3.15 apart leave about 0.008 and are skipped, just like directions
    // that nearly agree.
    const double apart = std::remainder(angles[2 * k] - angles[2 * k + 1], 3.14159265358979323846);
    if (std::fabs(apart) < 0.05) continue;  // nearly the same line
    const BasicExtComplex<R> x = centres[k];
    // The point is placed at 0.5 from the centre in the wanted direction and then moved along with
    // the centre to x, so the angles at x stay as chosen.
    const BasicExtComplex<R> y1 = TranslatePoint(x, CScale(0.5, CCis(R(angles[2 * k]))));
    const BasicExtComplex<R> y2 = TranslatePoint(x, CScale(0.5, CCis(R(angles[2 * k + 1]))));
    const BasicCMatrix<R> line1 = LineThrough(x, y1);
    // The points are given in the opposite order to line1, so the bisectors are also tested on
    // lines whose orientations do not match.
    const BasicCMatrix<R> line2 = LineThrough(y2, x);
    const BasicCMatrix<R> toCentre = DiskTranslation(CScale(-1, x));
    // With x carried to 0 the line becomes a diameter, and its End2 is a unit number that gives
    // the direction at x.
    const auto direction = [&](const BasicCMatrix<R>& line) {
      return MatApply(toCentre, LineEnds(line).End2);
    };
    // Multiplying unit numbers adds their angles, so this holds the sum of the two directions,
    // which is twice the angle of a bisector up to a half turn.
    const BasicExtComplex<R> both = CMul(direction(line1), direction(line2));
    const BisectorResult<R> bisectors = BisectorGenerators(line1, line2);
    BasicExtComplex<R> squares[2];
    int n = 0;
    for (const BasicCMatrix<R>& bisector : {bisectors.Sum, bisectors.Difference}) {
      // At a crossing both sums have to be lines; where the lines do not meet, this is not so, as
      // the next test shows.
      ASSERT_LT(ToLong(ReOf(MatDet(bisector))), 0) << k;
      EXPECT_TRUE(ComplexNear(IntersectLines(bisector, line1), x, R(10) * Tolerance<R>())) << k;
      const BasicExtComplex<R> s = direction(bisector);
      squares[n] = CMul(s, s);
      // A square that is real relative to the product is plus or minus it, which is what a
      // bisector gives. For lines at 0 and 90 degrees the product is i and the squares are i and
      // -i.
      EXPECT_TRUE(RealNear(ImOf(CMul(squares[n], CConj(both))), R(0), R(100) * Tolerance<R>()))
          << k;
      ++n;
    }
    // The two bisectors are perpendicular.
    EXPECT_TRUE(RealNear(ReOf(CMul(squares[0], CConj(squares[1]))), R(-1))) << k;
  }
}

// For lines that do not meet only one of the two sums is a line.
TYPED_TEST(GeodesicConstructionsTest, BisectorsOfLinesThatDoNotMeet) {
  using R = TypeParam;
  const BasicCMatrix<R> realAxis = LineThrough(ComplexZero<R>(), C<R>(0.5));
  // Perpendiculars to the real axis at -0.5 and 0.5: the imaginary axis lies between them.
  const BasicCMatrix<R> left = Bracket(PG(C<R>(-0.5)), realAxis);
  // Both perpendiculars use the same argument order, so neither is reversed relative to the other.
  const BasicCMatrix<R> right = Bracket(PG(C<R>(0.5)), realAxis);
  EXPECT_TRUE(IsUndefined(IntersectLines(left, right)));
  const BisectorResult<R> ultra = BisectorGenerators(left, right);
  const bool sumIsLine = ReOf(MatDet(ultra.Sum)) < R(0);
  const bool differenceIsLine = ReOf(MatDet(ultra.Difference)) < R(0);
  // The test leaves open which of the two is the line, because reversing one of the given lines
  // would exchange them.
  EXPECT_NE(sumIsLine, differenceIsLine);
  const LineEndsResult<R> middle = LineEnds(sumIsLine ? ultra.Sum : ultra.Difference);
  // The middle line is the imaginary axis, with ends i and -i; the absolute value accepts either
  // orientation.
  EXPECT_TRUE(RealNear(Abs(ImOf(middle.End1)), R(1)));
  // The other combination has the sign of a point, so reading it as a line would be wrong.
  EXPECT_GT(ToLong(ReOf(MatDet(sumIsLine ? ultra.Difference : ultra.Sum))), 0);
  // Two lines ending at the ideal point 1: one sum has determinant 0.
  const BasicExtComplex<R> one = ComplexOne<R>();
  const BisectorResult<R> asymptotic =
      BisectorGenerators(LineThrough(one, C<R>(0)), LineThrough(one, C<R>(0, 0.5)));
  // Picks the determinant of smaller size but keeps its sign, since it is not fixed which of the
  // two combinations degenerates.
  const R smaller = std::fabs(ToLong(ReOf(MatDet(asymptotic.Sum)))) <
                            std::fabs(ToLong(ReOf(MatDet(asymptotic.Difference))))
                        ? ReOf(MatDet(asymptotic.Sum))
                        : ReOf(MatDet(asymptotic.Difference));
  EXPECT_TRUE(RealNear(smaller, R(0), R(100) * Tolerance<R>()));
}

// Constructions that need a real scale factor and have none leave their result undefined.
TYPED_TEST(GeodesicConstructionsTest, ImpossibleConstructionsAreUndefined) {
  using R = TypeParam;
  const BasicExtComplex<R> p = C<R>(0.2, 0.3);
  // An ideal point has determinant 0, so no real factor can scale it to match the matrix of an
  // inner point.
  const BasicCMatrix<R> ideal = PG(C<R>(0, -1));
  const BasicCMatrix<R> line = LineThrough(C<R>(-0.1), C<R>(0.4, 0.1));
  EXPECT_TRUE(IsUndefined(GeneratorPoint(MidpointGenerator(PG(p), ideal))));
  EXPECT_TRUE(IsUndefined(LineCircle(PerpBisectorGenerator(ideal, PG(p))).End1));
  EXPECT_TRUE(IsUndefined(LineCircle(PerpBisectorGenerator(PG(p), PG(p))).End1));
  // A point in place of a line is refused in either position, and the two lines here also cover
  // both the sum and the difference.
  EXPECT_TRUE(IsUndefined(LineCircle(BisectorGenerators(line, PG(p)).Sum).End1));
  EXPECT_TRUE(IsUndefined(LineCircle(BisectorGenerators(PG(p), line).Difference).Centre));
  // A matrix commutes with itself, so this bracket is the zero matrix and names no point.
  EXPECT_TRUE(IsUndefined(IntersectLines(line, line)));
  EXPECT_TRUE(IsUndefined(IntersectLines(line, LineThrough(p, p))));
  EXPECT_TRUE(IsUndefined(IntersectLines(NoMatrix<R>(), line)));
  // Asymptotically parallel lines: the bracket's determinant is 0, which is no point.
  const BasicCMatrix<R> toOne1 = LineThrough(ComplexOne<R>(), C<R>(0, 0.5));
  const BasicCMatrix<R> toOne2 = LineThrough(ComplexOne<R>(), C<R>(-0.5));
  // The parallel case below is meant to meet an exact zero, so the test stops here if rounding
  // ever spoils it.
  ASSERT_EQ(ReOf(MatDet(Bracket(toOne1, toOne2))), R(0));
  EXPECT_TRUE(IsUndefined(IntersectLines(toOne1, toOne2)));
}

TYPED_TEST(GeodesicConstructionsTest, SegmentShapesOfKnownPairs) {
  using R = TypeParam;
  const BasicExtComplex<R> undef = ComplexUndefined<R>();
  // In these cases there is no arc to draw. The end points must still be handed on exactly as
  // given, even when one of them is undefined.
  const struct {
    const char* what;
    BasicExtComplex<R> p, q;
  } straight[] = {
      {"from the centre", C<R>(0), C<R>(0.3, 0.2)},
      {"through the centre", C<R>(0.5), C<R>(-0.5)},
      {"undefined start", undef, C<R>(0.5)},
      {"undefined end", C<R>(0.5), undef},
      {"no length", C<R>(0.3, 0.4), C<R>(0.3, 0.4)},
  };
  for (const auto& c : straight) {
    const GeodesicSegmentShape<R> shape = SegmentArcGeometry(c.p, c.q);
    EXPECT_FALSE(shape.isArc) << c.what;
    EXPECT_TRUE(CEqual(shape.from, c.p) && CEqual(shape.to, c.q)) << c.what;
  }
  const long double degrees = 180 / std::acos(-1.0L);
  // A circle orthogonal to the unit circle through p satisfies |p|^2 + 1 = 2 Re(p conj(centre)).
  // With |p|^2 = 0.13 and a real centre c this is 1.13 = -0.6 c, so c = -113/60.
  const long double centreOut = -113.0L / 60;  // of the circle through -0.3 +- 0.2i
  // Angle of the upper point as seen from that centre, about 7.2 degrees; the lower point lies at
  // the same angle below the axis.
  const long double tilt = std::atan2(0.2L, -0.3L - centreOut) * degrees;
  // Angles are in degrees about the centre of the arc. Only angle1 is kept in the range from 0 to
  // 360; angle2 may leave it so that the difference is the real sweep. Across angle 0 the arc runs
  // from about 352.8 to 367.2, and back from 7.2 to -7.2. Wrapping angle2 would make such arcs go
  // the long way round.
  const struct {
    const char* what;
    BasicExtComplex<R> p, q, centre;
    long double radius, angle1, angle2;
  } arcs[] = {
      {"downwards", C<R>(0.5), C<R>(0, 0.5), C<R>(1.25, 1.25), std::sqrt(2.125L),
       180 + std::atan2(1.25L, 0.75L) * degrees, 180 + std::atan2(0.75L, 1.25L) * degrees},
      {"upwards", C<R>(0, 0.5), C<R>(0.5), C<R>(1.25, 1.25), std::sqrt(2.125L),
       180 + std::atan2(0.75L, 1.25L) * degrees, 180 + std::atan2(1.25L, 0.75L) * degrees},
      {"across angle 0", C<R>(-0.3, -0.2), C<R>(-0.3, 0.2), MakeComplex(R(centreOut), R(0)),
       std::hypot(-0.3L - centreOut, 0.2L), 360 - tilt, 360 + tilt},
      {"back across angle 0", C<R>(-0.3, 0.2), C<R>(-0.3, -0.2), MakeComplex(R(centreOut), R(0)),
       std::hypot(-0.3L - centreOut, 0.2L), tilt, -tilt},
  };
  for (const auto& c : arcs) {
    const GeodesicSegmentShape<R> shape = SegmentArcGeometry(c.p, c.q);
    // The circle is examined only once the shape is known to be an arc, so a straight result ends
    // the test here.
    ASSERT_TRUE(shape.isArc) << c.what;
    EXPECT_TRUE(ComplexNear(shape.centre, c.centre)) << c.what;
    EXPECT_TRUE(RealNear(shape.radius, R(c.radius))) << c.what;
    EXPECT_TRUE(RealNear(shape.angle1, R(c.angle1))) << c.what;
    EXPECT_TRUE(RealNear(shape.angle2, R(c.angle2))) << c.what;
  }
}

// The arc runs from p to q the short way round, through the midpoint of the segment, on a
// circle orthogonal to the unit circle.
TYPED_TEST(GeodesicConstructionsTest, SegmentArcsOfRandomPairs) {
  using R = TypeParam;
  const R tolerance = R(100) * Tolerance<R>();
  // Turns an angle in degrees back into the point of the circle it stands for.
  const auto onArc = [](const GeodesicSegmentShape<R>& s, R angle) {
    return CAdd(s.centre, CScale(s.radius, CCis(angle * Pi<R>() / R(180))));
  };
  const auto pairs = RandomPairs<R>(300, 41);
  std::size_t arcs = 0;
  for (const auto& [p, q] : pairs) {
    const GeodesicSegmentShape<R> shape = SegmentArcGeometry(p, q);
    // The bound on a straight result is |p| |q| times the sine of the angle between them, twice
    // the area of the triangle 0, p, q. For 0.5 and 0.5i it is 0.25, so that pair has to be an
    // arc.
    if (!shape.isArc) {
      // Only nearly through the centre: p, q and 0 nearly collinear.
      EXPECT_LT(std::fabs(ToLong(ImOf(CMul(p, CConj(q))))), 0.06) << ToLong(ReOf(p));
      continue;
    }
    ++arcs;
    EXPECT_TRUE(RealNear(CModSq(shape.centre), R(1) + shape.radius * shape.radius, tolerance));
    EXPECT_TRUE(shape.angle1 >= R(0) && shape.angle1 < R(360));
    // The sweep is signed, so its size is limited in both senses of turning.
    EXPECT_LE(std::fabs(ToLong(shape.angle2 - shape.angle1)), 180);
    EXPECT_TRUE(ComplexNear(onArc(shape, shape.angle1), p, tolerance));
    EXPECT_TRUE(ComplexNear(onArc(shape, shape.angle2), q, tolerance));
    // The midpoint of the segment lies on the circle, between the two angles.
    const BasicExtComplex<R> m = Midpoint(p, q);
    EXPECT_TRUE(RealNear(EuclidDistance(shape.centre, m), shape.radius, tolerance));
    // The quotient gives the signed turn from p to m about the centre, and adding it to angle1
    // avoids a jump at 360 degrees.
    const R middle = shape.angle1 +
                     CArg(CDiv(CSub(m, shape.centre), CSub(p, shape.centre))) * R(180) / Pi<R>();
    // The product is positive only when m lies strictly between the angles, whichever way the arc
    // runs: angles 239, 225 and 211 give (-14) * (-14).
    EXPECT_GT(ToLong((middle - shape.angle1) * (shape.angle2 - middle)), 0);
  }
  // Without this count the loop would also pass if nearly every pair were reported as straight.
  EXPECT_GT(arcs, pairs.size() * 9 / 10);  // the straight case is the rare one
}

}  // namespace
}  // namespace gyro
