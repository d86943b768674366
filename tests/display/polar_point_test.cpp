/*
 * Checks the conversion from polar coordinates, a hyperbolic radius and an angle in degrees, to
 * points of the unit disk, and the directions that lead to its rim. Results are widened to long
 * double and compared with values worked out there, so the same tests serve a build on either real
 * type. The hard inputs are radii so large that the point would round onto the rim, angles up to
 * the largest real, and clicks at or very near the centre.
 */
#include "display/polar_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

#include "hypmath/hyperbolic_measures.h"
#include "display/ideal_point_direction.h"

namespace gyro {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Overload resolution on the build's Real picks one of these two, which leaves the other uncalled
// in that build; hence maybe_unused on both.
[[maybe_unused]] Real6 LargestOf(Real6) { return Real6::Largest(); }
[[maybe_unused]] long double LargestOf(long double) {
  return std::numeric_limits<long double>::max();
}

long double Re(ExtComplex z) { return static_cast<long double>(ReOf(z)); }
long double Im(ExtComplex z) { return static_cast<long double>(ImOf(z)); }

TEST(PolarPointTest, KnownPointsOfThePolarCoordinates) {
  const ExtComplex z = PointStrictlyInside(Real(1), Real(90));
  EXPECT_NEAR(Re(z), 0, 1e-11);
  // Hyperbolic radius r lies at distance tanh(r/2) from the centre, so radius 1 at 90 degrees is
  // about 0.4621 straight up.
  EXPECT_NEAR(Im(z), std::tanh(0.5L), 1e-11);
  for (const double theta : {0.0, 45.0, 300.0, -1e6}) {
    EXPECT_TRUE(IsZero(PointStrictlyInside(Real(0), Real(theta)))) << theta;
  }
  const ExtComplex w = PointStrictlyInside(Real(2), Real(180));
  EXPECT_NEAR(Re(w), -std::tanh(1.0L), 1e-11);
}

// So far out that tanh(r/2) rounds to 1, the point is still strictly inside, in the same
// direction, and at least as far out as the farthest radius whose tanh(r/2) rounds below 1.
TEST(PolarPointTest, AHugeRadiusGivesTheFarthestPointInside) {
  // 1 - tanh(r/2) is about 2exp(-r). With 40 bits, half the spacing below 1 is 4.5e-13: r = 29
  // leaves 5.1e-13 and stays below 1, while r = 30 leaves 1.9e-13 and rounds to 1. With a 64-bit
  // mantissa the same happens between 45 and 46.
  const long double insideLimit = std::is_same_v<Real, Real6> ? 29 : 45;
  const long double huge[] = {insideLimit + 1, 88, 89, 200, 12000, 1e30L,
                              static_cast<long double>(std::numeric_limits<float>::max())};
  for (const double theta : {0.0, 30.0, 90.0, 200.0, 359.0}) {
    for (const long double radius : huge) {
      for (const long double sign : {1.0L, -1.0L}) {
        SCOPED_TRACE(testing::Message() << sign * radius << " " << theta);
        const ExtComplex z = PointStrictlyInside(Real(sign * radius), Real(theta));
        ASSERT_TRUE(IsFinite(z));
        EXPECT_TRUE(InsideUnitDisk(z));
        const long double distance = static_cast<long double>(PolarRadius(z));
        EXPECT_TRUE(std::isfinite(distance));
        // The sign is kept here too, so both points lie in the same direction and their radii can
        // be compared.
        const ExtComplex nearest = PointFromPolar(Real(sign * insideLimit), Real(theta));
        EXPECT_GE(distance, static_cast<long double>(PolarRadius(nearest)));
        const long double angle = std::atan2(Im(z), Re(z));
        // A negative radius points the opposite way, which adds half a turn to the expected angle.
        const long double expected = theta * kPi / 180 + (sign < 0 ? kPi : 0);
        // atan2 gives about -1 degree where 359 is expected; remainder takes out the whole turn,
        // so the two count as equal.
        EXPECT_NEAR(std::remainder(angle - expected, 2 * kPi), 0, 1e-9);
      }
    }
  }
}

// Typed angles as large as the real type holds still give a place, the same as the angle less
// whole turns.
TEST(PolarPointTest, HugeAnglesGiveTheSamePlacesAsLessWholeTurns) {
  const Real largest = LargestOf(Real());
  for (const Real theta : {Real(450), Real(-90), Real(3600090), largest, -largest}) {
    SCOPED_TRACE(testing::Message() << theta);
    // Reduced from theta as Real holds it, not from the literal, since the largest values depend
    // on the type. fmod is exact and keeps the sign: 450 gives 90, and -90 stays -90.
    const long double reduced = std::fmod(static_cast<long double>(theta), 360.0L);
    const ExtComplex point = PointStrictlyInside(Real(1), theta);
    const ExtComplex ideal = IdealPointAtAngle(theta);
    ASSERT_TRUE(IsFinite(point));
    ASSERT_TRUE(IsFinite(ideal));
    EXPECT_NEAR(std::atan2(Im(point), Re(point)), std::atan2(std::sin(reduced * kPi / 180),
                                                             std::cos(reduced * kPi / 180)),
                1e-9);
    EXPECT_NEAR(Re(ideal), std::cos(reduced * kPi / 180), 1e-11);
    EXPECT_NEAR(Im(ideal), std::sin(reduced * kPi / 180), 1e-11);
  }
  EXPECT_NEAR(Im(IdealPointAtAngle(Real(450))), 1, 1e-11);
}

TEST(PolarPointTest, AClickHasADirectionUnlessItIsTheCentre) {
  // The centre and an undefined point have no direction, so the result is empty and must be tested
  // before it is dereferenced.
  EXPECT_FALSE(IdealPointDirection(ComplexZero<Real>()));
  EXPECT_FALSE(IdealPointDirection(ComplexUndefined<Real>()));
  // However short the vector, the direction must come back at full unit length.
  const auto tiny = IdealPointDirection(MakeComplex(Real(0), Real(-1e-15)));
  ASSERT_TRUE(tiny);
  EXPECT_NEAR(Im(*tiny), -1, 1e-11);
  // (0.3, 0.4) has length 0.5, and dividing by it gives (0.6, 0.8).
  const auto some = IdealPointDirection(MakeComplex(Real(0.3), Real(0.4)));
  ASSERT_TRUE(some);
  EXPECT_NEAR(Re(*some), 0.6, 1e-11);
  EXPECT_NEAR(Im(*some), 0.8, 1e-11);
}

}  // namespace
}  // namespace gyro
