/*
 * Checks polar coordinates, distances and the tests for lying inside the unit disk, once for each
 * real type in RealTypes. A point at hyperbolic distance R from the centre has modulus tanh(R/2),
 * and the expected numbers follow from that. Known points have worked-out answers, while random
 * ones are checked by relations between functions, such as PointFromPolar undoing PolarRadius and
 * PolarTheta. Angles are in degrees. The fixture keeps no state, so the tests do not depend on
 * their order.
 */
#include "hypmath/hyperbolic_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "typed_real_test.h"

namespace gyro {
namespace {

using hypmath_test::C;
using hypmath_test::ComplexNear;
using hypmath_test::RealNear;
using hypmath_test::ToLong;

template <class R>
class HyperbolicMeasuresTest : public ::testing::Test {};
TYPED_TEST_SUITE(HyperbolicMeasuresTest, hypmath_test::RealTypes);

TYPED_TEST(HyperbolicMeasuresTest, PolarCoordinatesOfKnownPoints) {
  using R = TypeParam;
  // A modulus of 0.5 has polar radius ln 3, because tanh(ln 3 / 2) = (3 - 1) / (3 + 1) = 0.5.
  const long double ln3 = std::log(3.0L);
  const struct {
    double re, im;
    long double radius, theta;
  } cases[] = {
      {0, 0, 0, 0},           {0.5, 0, ln3, 0},       {-0.5, 0, ln3, 180},
      {0, -0.5, ln3, 270},    {0, 0.5, ln3, 90},      {0.3, 0.3, 2 * std::atanh(0.3L * std::sqrt(2.0L)), 45},
      {0.6, -0.6, 2 * std::atanh(0.6L * std::sqrt(2.0L)), 315},
  };
  for (const auto& c : cases) {
    const BasicExtComplex<R> z = C<R>(c.re, c.im);
    EXPECT_TRUE(RealNear(PolarRadius(z), R(c.radius))) << c.re << " " << c.im;
    EXPECT_TRUE(RealNear(PolarTheta(z), R(c.theta))) << c.re << " " << c.im;
    EXPECT_TRUE(ComplexNear(PointFromPolar(R(c.radius), R(c.theta)), z)) << c.re << " " << c.im;
  }
  EXPECT_TRUE(IsZero(PointFromPolar(R(0), R(45))));
  // A tiny negative angle must not round up to 360.
  const R theta = PolarTheta(C<R>(0.5, -1e-30));
  // The exact angle is about -1.1e-28 degrees, and 360 plus that rounds to exactly 360, outside
  // the half-open range.
  EXPECT_TRUE(theta >= R(0) && theta < R(360)) << ToLong(theta);
  // A negative radius lies on the opposite side, as tanh(R/2) says.
  EXPECT_TRUE(ComplexNear(PointFromPolar(R(-ln3), R(0)), C<R>(-0.5)));
  // tanh(ln 3) = (9 - 1) / (9 + 1) = 0.8, so the point lies 0.8 from the centre, opposite to 90
  // degrees.
  EXPECT_TRUE(ComplexNear(PointFromPolar(R(-2 * ln3), R(90)), C<R>(0, -0.8)));
}

TYPED_TEST(HyperbolicMeasuresTest, PolarCoordinatesRoundTrip) {
  using R = TypeParam;
  for (const BasicExtComplex<R>& z : hypmath_test::RandomDiskPoints<R>(300)) {
    EXPECT_TRUE(ComplexNear(PointFromPolar(PolarRadius(z), PolarTheta(z)), z));
    const R theta = PolarTheta(z);
    EXPECT_TRUE(theta >= R(0) && theta < R(360));
  }
}

// Farthest polar radius whose point the real type still holds strictly inside the disk.
template <class R>
long double InsideLimit() {
  // 1 - tanh(R/2) is about 2e^-R. Just below 1 a 40-bit significand steps by 2^-40, so the modulus
  // rounds to 1 once 2e^-R falls under 2^-41, at R = 42 ln 2, about 29.1. A 64-bit significand
  // gives 66 ln 2, about 45.7, in the same way.
  return std::is_same_v<R, Real6> ? 29.0L : 45.0L;
}

TYPED_TEST(HyperbolicMeasuresTest, PointFromPolarStaysInsideUpToThePrecisionOfTheReal) {
  using R = TypeParam;
  for (const double theta : {0.0, 90.0}) {
    for (long double radius = 1; radius <= InsideLimit<R>(); radius += 0.5) {
      EXPECT_TRUE(InsideUnitDisk(PointFromPolar(R(radius), R(theta)))) << radius << " " << theta;
    }
  }
  // Beyond, up to overflow of e^R and past it, a point on the unit circle, never undefined.
  const long double beyond[] = {InsideLimit<R>() + 1, 88, 89, 200, 12000, 1e30L,
                                std::numeric_limits<long double>::infinity()};
  for (const double theta : {0.0, 30.0, 200.0}) {
    // The radii 88 and 89 lie on either side of 127 ln 2, about 88.03, where e^R outgrows Real6.
    for (const long double radius : beyond) {
      const BasicExtComplex<R> z = PointFromPolar(R(radius), R(theta));
      ASSERT_TRUE(IsFinite(z)) << radius << " " << theta;
      // At the other angles the rounded sine and cosine can leave the modulus a hair under 1, so
      // there only nearness to 1 is required.
      if (theta == 0.0) {
        EXPECT_FALSE(InsideUnitDisk(z)) << radius;
      }
      EXPECT_TRUE(RealNear(CModSq(z), R(1))) << radius << " " << theta;
      EXPECT_TRUE(RealNear(PolarTheta(z), R(theta))) << radius << " " << theta;
    }
  }
}

TYPED_TEST(HyperbolicMeasuresTest, DistancesOfKnownPoints) {
  using R = TypeParam;
  const BasicExtComplex<R> p = C<R>(0.3, -0.4);
  const R ln3 = R(std::log(3.0L));
  EXPECT_EQ(HypDistance(p, p), R(0));
  // Each point is ln 3 from the centre, which lies between them, so the two distances add up.
  EXPECT_TRUE(RealNear(HypDistance(C<R>(0.5), C<R>(-0.5)), R(2) * ln3));
  EXPECT_TRUE(RealNear(HypDistance(ComplexZero<R>(), p), PolarRadius(p)));
  EXPECT_TRUE(RealNear(ExpHypDistance(ComplexZero<R>(), C<R>(0.5)), R(3)));
  EXPECT_TRUE(RealNear(EuclidDistance(p, ComplexZero<R>()), R(0.5)));
  EXPECT_TRUE(RealNear(ExpFromTanhHalf(R(0.5)), R(3)));
  EXPECT_TRUE(RealNear(TanhHalfFromExp(R(3)), R(0.5)));
  EXPECT_TRUE(ComplexNear(UnitDirection(C<R>(-3, 4)), C<R>(-0.6, 0.8)));
  EXPECT_EQ(UnitDirection(ComplexZero<R>()).kind, ComplexKind::Undefined);
}

TYPED_TEST(HyperbolicMeasuresTest, DistancesToSpecialValuesAreZero) {
  using R = TypeParam;
  const BasicExtComplex<R> specials[] = {ComplexInfinity<R>(), ComplexUndefined<R>()};
  const BasicExtComplex<R> p = C<R>(0.3);
  for (const BasicExtComplex<R>& s : specials) {
    EXPECT_EQ(EuclidDistance(s, p), R(0));
    EXPECT_EQ(EuclidDistance(p, s), R(0));
    EXPECT_EQ(HypDistance(s, p), R(0));
    EXPECT_EQ(HypDistance(p, s), R(0));
    // Two points inside the disk give e^d of at least 1, so 0 cannot be mistaken for a real
    // result.
    EXPECT_EQ(ExpHypDistance(s, p), R(0));
    EXPECT_EQ(ExpHypDistance(p, s), R(0));
  }
  // The same ideal point twice has no distance either.
  EXPECT_EQ(HypDistance(C<R>(1), C<R>(1)), R(0));
}

TYPED_TEST(HyperbolicMeasuresTest, HypDistanceIsSymmetricAndMetric) {
  using R = TypeParam;
  const auto points = hypmath_test::RandomDiskPoints<R>(300);
  // Takes the points in separate triples; the bound drops an incomplete last one.
  for (std::size_t k = 0; k + 2 < points.size(); k += 3) {
    const auto &a = points[k], &b = points[k + 1], &c = points[k + 2];
    const R ab = HypDistance(a, b);
    EXPECT_TRUE(RealNear(ab, HypDistance(b, a)));
    EXPECT_TRUE(RealNear(ExpHypDistance(a, b), Exp(ab)));
    // The triangle inequality, with a small relative slack because all three distances are
    // rounded.
    EXPECT_LE(ToLong(ab), ToLong(HypDistance(a, c) + HypDistance(c, b)) * (1 + 1e-9));
  }
}

TYPED_TEST(HyperbolicMeasuresTest, InsideTestsAreStrict) {
  using R = TypeParam;
  const struct {
    long double modulus;
    bool inside, wellInside;
  } cases[] = {{0, true, true},         {0.98L, true, true},  {0.99L, true, false},
               {0.995L, true, false},   {1, false, false},    {1.5L, false, false}};
  for (const auto& c : cases) {
    for (const long double theta : {0.0L, 90.0L, 225.0L}) {
      const long double t = theta * std::acos(-1.0L) / 180;
      // At angle 0 the modulus goes in directly, without a cosine's rounding, so 0.99 itself can
      // show that WellInside excludes its limit.
      const BasicExtComplex<R> z =
          theta == 0 ? MakeComplex(R(c.modulus), R(0))
                     : MakeComplex(R(c.modulus * std::cos(t)), R(c.modulus * std::sin(t)));
      if (theta != 0 && c.modulus == 0.99L) continue;  // on the edge only where exact
      EXPECT_EQ(InsideUnitDisk(z), c.inside) << c.modulus << " " << theta;
      EXPECT_EQ(WellInside(z), c.wellInside) << c.modulus << " " << theta;
    }
  }
  EXPECT_FALSE(InsideUnitDisk(ComplexInfinity<R>()));
  EXPECT_FALSE(InsideUnitDisk(ComplexUndefined<R>()));
  EXPECT_FALSE(WellInside(ComplexUndefined<R>()));
}

}  // namespace
}  // namespace gyro
