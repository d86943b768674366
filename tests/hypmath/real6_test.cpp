/*
 * Checks Real6 against worked-out values and, for random operands, against a test of correct
 * rounding that needs no second implementation. For sums, products and quotients the exact error
 * of a result is computed and IsNearest compares it with the distance to the neighbour on that
 * side, using Gap and LastBitIsOdd. Square roots are checked by squaring the midpoints around
 * them. The remaining tests cover the ends of the range, faults such as division by zero, NaN
 * comparisons and mixing with literals. Each random test seeds its own generator, so its operands
 * do not depend on the other tests.
 */
#include "hypmath/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace gyro {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Powers of two are exact. Sums such as 1 + Pow2(-40) + Pow2(-63) need all 64 bits of an extended
// long double, so the tables rely on that format.
long double Pow2(int n) { return std::ldexp(1.0L, n); }

// The distance from r to its neighbour on the side of direction, worked out from r's
// binary exponent alone (so that the reference does not lean on NextUp/NextDown).
long double Gap(Real6 r, long double direction) {
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(r.ToLongDouble()), &exponent);
  // The fraction is in [0.5, 1), so the 40th bit is worth 2^(exponent - 40). For r = 1 the
  // exponent is 1 and the unit 2^-39.
  const long double unit = Pow2(exponent - 40);
  // True when direction and r have opposite signs, that is, when the neighbour is the smaller one
  // in magnitude.
  const bool towardZero = (direction > 0) == (r < 0);
  // Below a power of two the spacing halves: 1 is followed by 1 + 2^-39 but preceded by 1 - 2^-40.
  return fraction == 0.5L && towardZero ? unit / 2 : unit;
}

bool LastBitIsOdd(Real6 r) {
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(r.ToLongDouble()), &exponent);
  // Scaling by 2^40 turns the fraction into the whole 40-bit significand, whose parity decides
  // ties.
  return static_cast<std::uint64_t>(std::ldexp(fraction, 40)) % 2 == 1;
}

// r is the correct rounding of the exact value r + residual / scale (scale > 0):
// nearer to it than either neighbour, and even when exactly half way.
::testing::AssertionResult IsNearest(Real6 r, long double residual, long double scale) {
  if (residual == 0) return ::testing::AssertionSuccess();
  // Gap has no meaning for zero, so results that underflow cannot be judged here and callers must
  // keep clear of them.
  if (r == 0) return ::testing::AssertionFailure() << "0 for a non-zero result";
  const long double twice = 2 * std::fabs(residual);
  // The gap is multiplied by scale instead of dividing the residual, so that a quotient's error is
  // compared without another rounding.
  const long double limit = Gap(r, residual) * scale;
  // For the exact value 1 + 2^-40, the result 1 has residual 2^-40. Twice that equals the gap
  // 2^-39, and 1 is even, so it passes. The result 1 + 2^-39 is just as near but odd, so it fails.
  if (twice < limit || (twice == limit && !LastBitIsOdd(r))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << r << " is off by " << residual / scale;
}

int RandomInRange(std::mt19937_64& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// A random 6-byte value in [2^exponent, 2^(exponent+1)), with a random sign.
Real6 RandomReal6(std::mt19937_64& random, int exponent) {
  const std::uint64_t significand = (std::uint64_t{1} << 39) | (random() >> 25);
  // 40 bits fit in a double, so the constructor has nothing to round.
  const double magnitude = std::ldexp(static_cast<double>(significand), exponent - 39);
  return Real6(random() % 2 == 0 ? magnitude : -magnitude);
}

constexpr int kRandomCases = 50000;

TEST(Real6Rounding, RoundsOnceToNearestWithTiesToEven) {
  struct Case {
    long double input;
    long double expected;
  };
  // Above 1 the values are 2^-39 apart, so 1 + 2^-40 is half way between 1 and 1 + 2^-39. 1 + 3 *
  // 2^-40 lies between 1 + 2^-39, which is odd, and 1 + 2^-38, which is even.
  const Case cases[] = {
      {1 + Pow2(-39), 1 + Pow2(-39)},                  // already a value
      {1 + Pow2(-40), 1},                              // tie, down to even
      {1 + 3 * Pow2(-40), 1 + Pow2(-38)},              // tie, up to even
      {1 + Pow2(-40) + Pow2(-63), 1 + Pow2(-39)},      // just above the tie
      {1 + Pow2(-40) - Pow2(-63), 1},                  // just below the tie
      {1 + Pow2(-40) + Pow2(-60), 1 + Pow2(-39)},      // through double it would tie
      {-(1 + Pow2(-40) + Pow2(-63)), -(1 + Pow2(-39))},
      {2 - Pow2(-40), 2},                              // tie under a power of two
      {2 - Pow2(-40) - Pow2(-62), 2 - Pow2(-39)},
      {0.1L, std::ldexp(0x1.999999999Ap0L, -4)},
      {-0.0L, 0},
  };
  for (const Case& c : cases) {
    const Real6 r = RoundToReal6(c.input);
    EXPECT_EQ(r.ToLongDouble(), c.expected) << "input " << static_cast<double>(c.input);
    EXPECT_FALSE(r == 0 && std::signbit(r.ToLongDouble()));  // one zero, without a sign
  }
  // Construction from a double rounds the double itself.
  EXPECT_EQ(Real6(1.0 + 0x1p-40).ToLongDouble(), 1);
  // The extra 2^-52 is the last bit of a double near 1, so the sum is exact and lies just above
  // the tie.
  EXPECT_EQ(Real6(1.0 + 0x1p-40 + 0x1p-52).ToLongDouble(), 1 + Pow2(-39));
  EXPECT_EQ((RoundToReal6(1).NextUp() - 1).ToLongDouble(), Pow2(-39));
  EXPECT_EQ((1 - RoundToReal6(1).NextDown()).ToLongDouble(), Pow2(-40));
}

TEST(Real6Arithmetic, SumsAreCorrectlyRounded) {
  std::mt19937_64 random(1);
  for (int i = 0; i < kRandomCases; ++i) {
    // Exponents at most 23 apart keep the exact sum within a long double's 64 bits.
    const int exponent = RandomInRange(random, -20, 20);
    const Real6 a = RandomReal6(random, exponent);
    // 40 bits shifted by up to 23 places span 63 bits, and a carry can add one more.
    const Real6 b = RandomReal6(random, exponent + RandomInRange(random, -23, 23));
    const long double sum = a.ToLongDouble() + b.ToLongDouble();
    const Real6 r = a + b;
    ASSERT_TRUE(IsNearest(r, sum - r.ToLongDouble(), 1)) << a << " + " << b;
    const Real6 d = a - b;
    const long double difference = a.ToLongDouble() - b.ToLongDouble();
    ASSERT_TRUE(IsNearest(d, difference - d.ToLongDouble(), 1)) << a << " - " << b;
  }
  // Exact sums that need more than 64 bits, and terms far below the last bit.
  const Real6 one = 1;
  // The exact sum is 1 + 2^-40 + 2^-79, which takes 80 bits. Rounded to 64 bits first, it would
  // become the tie 1 + 2^-40 and then go down to 1.
  const Real6 justOverHalfUnit = RoundToReal6(Pow2(-40) + Pow2(-79));
  EXPECT_EQ((one + justOverHalfUnit).ToLongDouble(), 1 + Pow2(-39));
  // Below 1 the step is 2^-40, so 2^-41 is the half way mark. The extra 2^-80 takes the difference
  // past it, while the next check sits on the tie and returns to 1, the even side.
  EXPECT_EQ((one - RoundToReal6(Pow2(-41) + Pow2(-80))).ToLongDouble(), 1 - Pow2(-40));
  EXPECT_EQ((one - RoundToReal6(Pow2(-41))).ToLongDouble(), 1);
  EXPECT_EQ(one + RoundToReal6(Pow2(-100)), one);
  EXPECT_EQ(one - RoundToReal6(Pow2(-100)), one);
  EXPECT_EQ(Real6::Largest() - Real6::Smallest(), Real6::Largest());
  EXPECT_EQ(RoundToReal6(0.3L) - RoundToReal6(0.3L), 0);
}

TEST(Real6Arithmetic, ProductsAndQuotientsAreCorrectlyRounded) {
  std::mt19937_64 random(2);
  for (int i = 0; i < kRandomCases; ++i) {
    // With these exponents no product or quotient comes near overflow or underflow, which
    // IsNearest could not judge.
    const Real6 a = RandomReal6(random, RandomInRange(random, -30, 30));
    const Real6 b = RandomReal6(random, RandomInRange(random, -30, 30));
    const double x = static_cast<double>(a);
    const double y = static_cast<double>(b);
    // Both residuals fit in 41 bits, so fma gives them exactly.
    const Real6 p = a * b;
    ASSERT_TRUE(IsNearest(p, std::fma(x, y, -static_cast<double>(p)), 1)) << a << " * " << b;
    const Real6 q = a / b;
    const double remainder = std::fma(-static_cast<double>(q), y, x);
    // The exact quotient is q + remainder / y, but IsNearest wants a positive scale. So the scale
    // is |y| and the residual takes the sign of remainder * y: a remainder of 1 with y = -2
    // becomes -1 over 2.
    ASSERT_TRUE(IsNearest(q, std::copysign(remainder, remainder * y), std::fabs(y)))
        << a << " / " << b;
  }
  // Exact results just past a tie, by a bit beyond a long double's 64: rounding there
  // first would land on the tie and then go to the even neighbour below.
  struct Case {
    char operation;
    long double a;
    long double b;
    long double expected;
  };
  const Case cases[] = {
      {'*', 0x1.827dd9f116p0L, 0x1.7914f35e46p0L, 0x1.1ca57b9a6ep1L},
      {'*', 0x1.c0fc7d96a2p0L, 0x1.9975d2bb62p0L, 0x1.671104d16ap1L},
      {'/', 0x1.f094084744p38L, 0x1.57edffccdep39L, 0x1.719f45c772p-1L},
      {'/', 0x1.13c53f93aep39L, 0x1.a1283f9d76p39L, 0x1.5277e2b98ep-1L},
  };
  for (const Case& c : cases) {
    const Real6 a = RoundToReal6(c.a);
    const Real6 b = RoundToReal6(c.b);
    const Real6 r = c.operation == '*' ? a * b : a / b;
    EXPECT_EQ(r.ToLongDouble(), c.expected) << a << ' ' << c.operation << ' ' << b;
  }
  // 3 * (1 + 2^-39) has 41 bits and ends in a tie.
  EXPECT_EQ((Real6(3) * RoundToReal6(1 + Pow2(-39))).ToLongDouble(), 3 + Pow2(-37));
  // 1.0L / 3 has already been rounded once, but the binary digits of 1/3 alternate and stay far
  // from a tie, so the second rounding does no harm.
  EXPECT_EQ((Real6(1) / 3).ToLongDouble(), RoundToReal6(1.0L / 3).ToLongDouble());
  EXPECT_EQ(Real6(-7) / 2, Real6(-3.5));
}

TEST(Real6Functions, SquareRootIsCorrectlyRounded) {
  struct Case {
    long double input;
    long double expected;
  };
  const long double sqrt2 = 0x1.6A09E667F4p0L;
  // Odd exponents matter here: 2^-127 has the root sqrt(2) * 2^-64. The root of 1 - 2^-40 is
  // slightly less than 1 - 2^-41, the midpoint below 1, so it must go down.
  const Case cases[] = {
      {0, 0},
      {4, 2},
      {9, 3},
      {0.25L, 0.5L},
      {(Pow2(19) + 1) * (Pow2(19) + 1), Pow2(19) + 1},
      {Pow2(-128), Pow2(-64)},
      {2, sqrt2},
      {8, 2 * sqrt2},
      {Pow2(-127), sqrt2 * Pow2(-64)},
      {1 - Pow2(-40), 1 - Pow2(-40)},                  // just below a tie
      {0x1.edfbaf70fcp38L, 0x1.639c98c0b6p19L},        // just above a tie
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sqrt(RoundToReal6(c.input)).ToLongDouble(), c.expected)
        << "input " << static_cast<double>(c.input);
  }
  // Against the squares of the midpoints to the neighbours, in integers scaled by 2^82.
  std::mt19937_64 random(3);
  for (int i = 0; i < kRandomCases; ++i) {
    // Two neighbouring binades cover even and odd exponents, the two cases a square root has to
    // tell apart.
    const Real6 a = Abs(RandomReal6(random, RandomInRange(random, 0, 1)));  // in [1, 4)
    const Real6 r = Sqrt(a);
    // A midpoint next to a root in [1, 2] is a multiple of 2^-41 at the finest, as 1 - 2^-41
    // shows, so scaling by 2^41 gives an exact integer.
    const auto scaled = [](long double v) {
      return static_cast<unsigned __int128>(std::ldexp(v, 41));
    };
    const unsigned __int128 below = scaled((r.ToLongDouble() + r.NextDown().ToLongDouble()) / 2);
    const unsigned __int128 above = scaled((r.ToLongDouble() + r.NextUp().ToLongDouble()) / 2);
    // The squares carry a factor of 2^82, so the radicand is scaled by 2^41 and then shifted by
    // another 41.
    const unsigned __int128 radicand = scaled(a.ToLongDouble()) << 41;
    // Strict comparison is right because no root is a tie: a midpoint has 41 significant bits, and
    // its square needs more than the 40 that a holds.
    ASSERT_LT(below * below, radicand) << "sqrt " << a;
    ASSERT_GT(above * above, radicand) << "sqrt " << a;
  }
}

TEST(Real6Functions, ResultsAreRoundedToTheType) {
  struct Case {
    const char* name;
    Real6 (*function)(Real6);
    long double input;
    long double expected;
  };
  const Case cases[] = {
      {"Exp", Exp, 1, 0x1.5BF0A8B146p1L},
      {"Exp", Exp, 0, 1},
      {"Ln", Ln, 2, 0x1.62E42FEFA4p-1L},
      {"Ln", Ln, 10, 0x1.26BB1BBB56p1L},
      {"ArcTan", ArcTan, 1, 0x1.921FB54442p-1L},
      {"Sin", Sin, 0, 0},
      {"Cos", Cos, 0, 1},
      {"Abs", Abs, -2.5L, 2.5L},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.function(RoundToReal6(c.input)).ToLongDouble(), c.expected) << c.name;
  }
  // Multiplying by 4 only raises the exponent, so the digits of ArcTan(1) in the table return here
  // unchanged.
  const Real6 pi = 4 * ArcTan(1);
  EXPECT_EQ(pi.ToLongDouble(), 0x1.921FB54442p1L);
  // The rounded pi / 2 is off by less than 1e-12. Near the peak the sine changes by half the
  // square of that, far too little to leave 1.
  EXPECT_EQ(Sin(pi / 2), 1);
  EXPECT_EQ(Cos(pi), -1);
}

TEST(Real6Range, EdgesOverflowToInfinityAndUnderflowToZero) {
  const Real6 largest = Real6::Largest();
  const Real6 smallest = Real6::Smallest();
  // All 40 bits set in the top binade, one step of 2^87 below 2^127.
  EXPECT_EQ(largest.ToLongDouble(), Pow2(126) * (2 - Pow2(-39)));
  EXPECT_TRUE(largest.IsFinite());
  EXPECT_EQ((largest * 2).ToLongDouble(), kInfinity);
  EXPECT_EQ((-largest - largest).ToLongDouble(), -kInfinity);
  EXPECT_EQ(largest.NextUp().ToLongDouble(), kInfinity);
  EXPECT_EQ(smallest.ToLongDouble(), Pow2(-128));

  struct Case {
    long double input;
    long double expected;
  };
  // Range is judged after rounding. At the top half a step is 2^86, and the tie goes to the even
  // 2^127, which is out of range. At the bottom 2^-128 - 2^-169 rounds up to the smallest value
  // and stays, while 2^-128 - 2^-168 needs no rounding and is dropped.
  const Case cases[] = {
      {Pow2(127) - Pow2(86), kInfinity},  // half way above the largest: up to 2^127
      {Pow2(127) - Pow2(86) - Pow2(70), Pow2(126) * (2 - Pow2(-39))},
      {Pow2(200), kInfinity},
      {-Pow2(127), -kInfinity},
      {Pow2(-128) - Pow2(-169), Pow2(-128)},  // rounds up to the smallest: kept
      {Pow2(-128) - Pow2(-168), 0},           // 40 bits, but below the smallest
      {Pow2(-129), 0},
      {-Pow2(-129), 0},
      {Pow2(-1000), 0},
  };
  for (const Case& c : cases) {
    const Real6 r = RoundToReal6(c.input);
    EXPECT_EQ(r.ToLongDouble(), c.expected) << "input " << static_cast<double>(c.input);
    EXPECT_FALSE(r == 0 && std::signbit(r.ToLongDouble()));
  }
  EXPECT_EQ(smallest / 2, 0);
  // 0.75 * 2^-128 is nearer to the smallest value than to zero, but there are no subnormal values
  // and anything still below 2^-128 after rounding becomes zero.
  EXPECT_EQ(smallest * RoundToReal6(0.75L), 0);
  EXPECT_EQ(smallest * RoundToReal6(1 - Pow2(-41)), smallest);
  EXPECT_FALSE(std::signbit((-smallest / 2).ToLongDouble()));
  // Nothing lies between zero and the smallest value on either side, so one step joins them.
  EXPECT_EQ(smallest.NextDown(), 0);
  EXPECT_EQ((-smallest).NextUp(), 0);
  EXPECT_EQ(Real6(0).NextUp(), smallest);
  EXPECT_EQ(Real6(0).NextDown(), -smallest);
  // -2 is a power of two, so the step toward zero is half the step away from it.
  EXPECT_EQ(RoundToReal6(-2).NextUp().ToLongDouble(), -2 + Pow2(-39));
  EXPECT_EQ(RoundToReal6(-2).NextDown().ToLongDouble(), -2 - Pow2(-38));
}

TEST(Real6Faults, GiveInfinityOrNaNWithoutStopping) {
  const Real6 zero = 0;
  const Real6 infinity = Real6::Largest() * 2;
  struct Case {
    const char* what;
    Real6 result;
    long double expected;  // NaN: expect NaN
  };
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  // The operations run while the table is built. 1/-0 gives plus infinity, unlike with a double,
  // since negating zero leaves it unsigned. e^100 is about 2.7e43, above 2^127 or 1.7e38, and
  // e^-100 is below 2^-128.
  const Case cases[] = {
      {"1/0", Real6(1) / zero, kInfinity},
      {"-1/0", Real6(-1) / zero, -kInfinity},
      {"1/-0", Real6(1) / -zero, kInfinity},
      {"0/0", zero / zero, nan},
      {"Ln 0", Ln(zero), -kInfinity},
      {"Ln -1", Ln(-1), nan},
      {"Sqrt -1", Sqrt(-1), nan},
      {"Exp 100", Exp(100), kInfinity},
      {"Exp -100", Exp(-100), 0},
      {"inf - inf", infinity - infinity, nan},
      {"0 * inf", zero * infinity, nan},
      {"2 / inf", 2 / infinity, 0},
  };
  for (const Case& c : cases) {
    const long double value = c.result.ToLongDouble();
    // NaN equals nothing, itself included, so it cannot go through EXPECT_EQ.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(value)) << c.what << " gave " << c.result;
    } else {
      EXPECT_EQ(value, c.expected) << c.what;
      EXPECT_FALSE(value == 0 && std::signbit(value)) << c.what;
    }
    EXPECT_EQ(c.result.IsFinite(), std::isfinite(c.expected)) << c.what;
  }
}

TEST(Real6Faults, ComparisonsWithNaNAreFalse) {
  const Real6 nan = Real6(0) / 0;
  const Real6 one = 1;
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan < one);
  EXPECT_FALSE(nan > one);
  EXPECT_FALSE(nan <= one);
  // NaN stands on the right here, and >= must not be worked out as "not less", which would give
  // true.
  EXPECT_FALSE(one >= nan);
  EXPECT_FALSE(nan == one);
  EXPECT_TRUE(IsFinite(one));
}

TEST(Real6Mixed, LiteralsMixAndEveryStepRounds) {
  Real6 x = 2;
  // Each intermediate value is exact, so a wrong result would come from the conversions or the
  // operators, not from rounding.
  const Real6 y = 1 + x / 4 - 0.25 * x;  // 1 + 0.5 - 0.5
  EXPECT_EQ(y, 1);
  EXPECT_TRUE(x > 1 && x < 2.5 && 3 > x && x == 2.0);
  x += 0.1;
  // Two roundings are expected: the literal 0.1 becomes a 6-byte value first, and then the sum is
  // rounded.
  EXPECT_EQ(x.ToLongDouble(), RoundToReal6(2 + RoundToReal6(0.1L).ToLongDouble()).ToLongDouble());
  x = 1;
  x /= 3;
  x *= 3;
  // The stored third is already rounded. Its triple fits in a long double exactly, so the expected
  // value is rounded just once more, as in x *= 3.
  EXPECT_EQ(x.ToLongDouble(), RoundToReal6(3 * RoundToReal6(1.0L / 3).ToLongDouble()).ToLongDouble());
  const Real6 third = 1.0L / 3;
  EXPECT_EQ(static_cast<long double>(third), RoundToReal6(1.0L / 3).ToLongDouble());
  // A double keeps 53 bits of 1/3, so the 40-bit value must differ from it; equality would mean
  // that third had kept more than its type holds.
  EXPECT_NE(static_cast<double>(third), 1.0 / 3);
  EXPECT_EQ(-Real6(0.5), Real6(-0.5));
}

}  // namespace
}  // namespace gyro
