/*
 * Checks the matrices that stand for points and lines of the disk, and the functions that read
 * positions back out of them. The bracket of two point matrices gives the oriented line through
 * the points; LineCircle and LineEnds then recover its ends and carrying circle. The sign of the
 * determinant tells the kinds apart: positive for a point, negative for a line, zero for an ideal
 * point. The tests go from known values through random ones to matrices that stand for neither.
 */
#include "hypmath/generators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "hypmath/disk_isometries.h"
#include "hypmath/hyperbolic_measures.h"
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
class GeneratorsTest : public ::testing::Test {};
TYPED_TEST_SUITE(GeneratorsTest, hypmath_test::RealTypes);

template <class R>
BasicCMatrix<R> M(BasicExtComplex<R> a, BasicExtComplex<R> b, BasicExtComplex<R> c,
                  BasicExtComplex<R> d) {
  return MatMake(a, b, c, d);
}

TYPED_TEST(GeneratorsTest, GeneratorsOfKnownPointsAndLines) {
  using R = TypeParam;
  const BasicExtComplex<R> zero = ComplexZero<R>();
  EXPECT_TRUE(MatrixNear(PG(zero), M(C<R>(0, 1), zero, zero, C<R>(0, -1))));
  EXPECT_TRUE(ComplexNear(GeneratorPoint(PG(zero)), zero));
  // Both line matrices have determinant -4, as 0 * 0 - 2 * 2 and 0 * 0 - 2i * (-2i) show. End2 is
  // the end reached by going from a through b, so 0 to 0.5 runs from -1 to 1.
  const struct {
    const char* what;
    BasicExtComplex<R> a, b;
    BasicCMatrix<R> line;
    BasicExtComplex<R> end1, end2;
  } cases[] = {
      {"real axis", zero, C<R>(0.5), M(zero, C<R>(2), C<R>(2), zero), C<R>(-1), C<R>(1)},
      {"imaginary axis", zero, C<R>(0, 0.5), M(zero, C<R>(0, 2), C<R>(0, -2), zero), C<R>(0, -1),
       C<R>(0, 1)},
  };
  for (const auto& c : cases) {
    const BasicCMatrix<R> line = Bracket(PG(c.a), PG(c.b));
    EXPECT_TRUE(MatrixNear(line, c.line)) << c.what;
    const LineCircleResult<R> circle = LineCircle(line);
    EXPECT_TRUE(ComplexNear(circle.End1, c.end1)) << c.what;
    EXPECT_TRUE(ComplexNear(circle.End2, c.end2)) << c.what;
    // A line through the centre of the disk is a straight diameter, which is reported as a circle
    // with its centre at infinity.
    EXPECT_TRUE(IsInfinity(circle.Centre)) << c.what;
    const LineEndsResult<R> ends = LineEnds(line);
    // The comparison is exact: both functions must give the very same ends, so that callers can
    // mix them.
    EXPECT_TRUE(CEqual(ends.End1, circle.End1) && CEqual(ends.End2, circle.End2)) << c.what;
  }
}

// Accuracy of GeneratorPoint: inside the disk that of the arithmetic; on the unit circle the
// determinant is 0 up to rounding, and its square root turns that error into its square root.
template <class R>
R IdealTolerance() {
  // The root explains the gap to ordinary tolerances: a determinant off by 1e-16 moves the result
  // by about 1e-8, and one off by 1e-10 by about 1e-5.
  return std::is_same_v<R, Real6> ? R(1e-5) : R(1e-8L);
}

TYPED_TEST(GeneratorsTest, GeneratorPointInvertsPointGeneratorOnTheClosedDisk) {
  using R = TypeParam;
  for (const BasicExtComplex<R>& p : hypmath_test::RandomDiskPoints<R>(300)) {
    // A matrix and its nonzero real multiples stand for the same point; the negative factor checks
    // that the sign does not matter either.
    for (const double scale : {1.0, -3.0, 0.01}) {
      EXPECT_TRUE(ComplexNear(GeneratorPoint(MatScale(scale, PG(p))), p)) << scale;
    }
  }
  for (const double t : hypmath_test::RandomAngles(300)) {
    const BasicExtComplex<R> e = CCis(R(t));
    for (const double scale : {1.0, -3.0, 100.0}) {
      // On the unit circle the usual tolerance would be too strict, because the determinant is
      // pure rounding error there.
      EXPECT_TRUE(ComplexNear(GeneratorPoint(MatScale(scale, PG(e))), e, IdealTolerance<R>()))
          << t << " " << scale;
    }
  }
}

TYPED_TEST(GeneratorsTest, LineThroughTwoPoints) {
  using R = TypeParam;
  const auto points = hypmath_test::RandomDiskPoints<R>(400);
  for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
    const BasicExtComplex<R> a = points[k], b = points[k + 1];
    // For points this close the bracket is a small difference of nearly equal products, so
    // rounding would dominate the direction of the line.
    if (HypDistance(a, b) < R(0.05)) continue;
    const BasicCMatrix<R> line = Bracket(PG(a), PG(b));
    EXPECT_LT(ToLong(ReOf(MatDet(line))), 0) << k;
    const LineCircleResult<R> circle = LineCircle(line);
    // The checks below measure distances from the centre, which mean nothing for a diameter.
    ASSERT_TRUE(IsFinite(circle.Centre)) << k;
    // The carrying circle passes through both points and both ends and is orthogonal to
    // the unit circle.
    const R r = EuclidDistance(circle.Centre, circle.End1);
    // The allowance is wide because the centre and radius grow without bound as a line comes near
    // the centre of the disk.
    const R tolerance = R(100) * Tolerance<R>();
    // Orthogonal circles make a right angle at End1, so |centre|^2 = 1 + r^2. For centre 1.25 and
    // radius 0.75 this reads 1.5625 = 1 + 0.5625.
    EXPECT_TRUE(RealNear(CModSq(circle.Centre), R(1) + r * r, tolerance)) << k;
    for (const BasicExtComplex<R>& z : {a, b, circle.End2}) {
      EXPECT_TRUE(RealNear(EuclidDistance(circle.Centre, z), r, tolerance)) << k;
    }
    EXPECT_TRUE(RealNear(CModSq(circle.End1), R(1))) << k;
    EXPECT_TRUE(RealNear(CModSq(circle.End2), R(1))) << k;
    // With a at the centre the line is a diameter: End2 lies in the direction of b and End1
    // opposite.
    const BasicCMatrix<R> toCentre = DiskTranslation(CScale(-1, a));
    // The translation by -a carries a to 0 and keeps lines as lines, so the ends can be compared
    // with a plain direction.
    const BasicExtComplex<R> end2 = MatApply(toCentre, circle.End2);
    EXPECT_TRUE(ComplexNear(UnitDirection(MatApply(toCentre, b)), end2)) << k;
    EXPECT_TRUE(ComplexNear(MatApply(toCentre, circle.End1), CScale(-1, end2))) << k;
    // The other order, and a negative multiple, swap the ends; a positive multiple does not.
    const LineEndsResult<R> swapped = LineEnds(Bracket(PG(b), PG(a)));
    // Exchanging the arguments only negates the bracket, so this case and the factor -1 below must
    // agree.
    EXPECT_TRUE(ComplexNear(swapped.End1, circle.End2) && ComplexNear(swapped.End2, circle.End1));
    const LineEndsResult<R> negative = LineEnds(MatScale(-1, line));
    EXPECT_TRUE(ComplexNear(negative.End1, circle.End2) && ComplexNear(negative.End2, circle.End1));
    const LineEndsResult<R> positive = LineEnds(MatScale(2.5, line));
    EXPECT_TRUE(ComplexNear(positive.End1, circle.End1) && ComplexNear(positive.End2, circle.End2));
  }
}

TYPED_TEST(GeneratorsTest, NormalisedGenerators) {
  using R = TypeParam;
  const BasicExtComplex<R> p = C<R>(0.3, -0.5);
  const BasicCMatrix<R> point = NormalizePointGenerator(PG(p));
  EXPECT_TRUE(ComplexNear(MatDet(point), ComplexOne<R>()));
  // The determinant is the same for a matrix and its negative, so the positive imaginary part of
  // the first entry settles which of the two is returned.
  EXPECT_GT(ToLong(ImOf(point.a)), 0);
  for (const double scale : {-3.0, 0.01}) {
    EXPECT_TRUE(MatrixNear(NormalizePointGenerator(MatScale(scale, PG(p))), point)) << scale;
  }
  const BasicCMatrix<R> line = Bracket(PG(p), PG(C<R>(-0.2, 0.1)));
  const BasicCMatrix<R> normal = NormalizeLineGenerator(line);
  // A real factor scales the determinant by its square, so a line can reach -1 but not 1.
  EXPECT_TRUE(ComplexNear(MatDet(normal), C<R>(-1)));
  EXPECT_TRUE(MatrixNear(NormalizeLineGenerator(MatScale(4, line)), normal));
  // The sign, and with it the orientation of the line, is kept.
  EXPECT_TRUE(MatrixNear(NormalizeLineGenerator(MatScale(-4, line)), MatScale(-1, normal)));
}

// Where a point or a line is asked of a matrix that stands for none, the answer is undefined
// (or no matrix), never a position made of rounding noise.
TYPED_TEST(GeneratorsTest, MatricesThatStandForNoPointOrNoLine) {
  using R = TypeParam;
  const BasicExtComplex<R> zero = ComplexZero<R>();
  const BasicCMatrix<R> zeroMatrix = M(zero, zero, zero, zero);
  const BasicCMatrix<R> line = Bracket(PG(C<R>(0.3)), PG(C<R>(0, 0.4)));
  const BasicCMatrix<R> point = PG(C<R>(0.3, 0.2));
  const BasicCMatrix<R> ideal = PG(C<R>(1));  // determinant exactly 0
  // The ideal row depends on an exact zero; with a determinant that is merely tiny it would test
  // rounding instead.
  ASSERT_EQ(ReOf(MatDet(ideal)), R(0));
  // The four flags say whether GeneratorPoint, the line functions, NormalizePointGenerator and
  // NormalizeLineGenerator must give a usable answer. The ideal point differs in the first and
  // third: it has a position, but no factor can bring a determinant of 0 to 1.
  const struct {
    const char* what;
    BasicCMatrix<R> matrix;
    bool point, line, normalPoint, normalLine;
  } cases[] = {
      {"zero matrix", zeroMatrix, false, false, false, false},
      {"no matrix", NoMatrix<R>(), false, false, false, false},
      {"line", line, false, true, false, true},
      {"point", point, true, false, true, false},
      {"ideal point", ideal, true, false, false, false},
      {"point of infinity", PG(ComplexInfinity<R>()), false, false, false, false},
      {"point of undefined", PG(ComplexUndefined<R>()), false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsFinite(GeneratorPoint(c.matrix)), c.point) << c.what;
    const LineCircleResult<R> circle = LineCircle(c.matrix);
    const LineEndsResult<R> ends = LineEnds(c.matrix);
    for (const BasicExtComplex<R>& z : {circle.End1, circle.End2, ends.End1, ends.End2}) {
      EXPECT_EQ(IsUndefined(z), !c.line) << c.what;
    }
    // For a proper line the centre may be finite or infinite, so it is pinned only where there is
    // no line.
    if (!c.line) {
      EXPECT_TRUE(IsUndefined(circle.Centre)) << c.what;
    }
    EXPECT_EQ(IsValid(NormalizePointGenerator(c.matrix)), c.normalPoint) << c.what;
    EXPECT_EQ(IsValid(NormalizeLineGenerator(c.matrix)), c.normalLine) << c.what;
  }
}

}  // namespace
}  // namespace gyro
