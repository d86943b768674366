// The 6-byte arithmetic against the exact integer reference, bit for bit, over random operands
// of every magnitude and over the cases where a shortcut would go wrong: exact ties and results
// a hair beside them, results at and below the smallest magnitude and at the largest, zeros,
// infinities and NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "hypmath/double_bits.h"
#include "hypmath/real6.h"
#include "real6_reference.h"

namespace gyro {
namespace {

// Every pair goes through five operations, so each family costs half a million comparisons.
constexpr int kPairsPerFamily = 100000;

// A 40-bit significand and exponents from -128 to 126 fit in a double, so the conversion loses
// nothing.
double Bits(Real6 r) { return static_cast<double>(r); }

// The same value, the same zero, or both NaN.
::testing::AssertionResult SameValue(double fast, double exact) {
  // Comparing bits tells -0 from 0, which == would not. NaN needs its own test, since two NaNs may
  // differ in their bits.
  if ((std::isnan(fast) && std::isnan(exact)) ||
      DoubleBits(fast) == DoubleBits(exact)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << std::hexfloat << fast << " instead of " << exact;
}

// Built from a value the reference has rounded, so it holds exactly that value.
Real6 FromReference(long double v) { return Real6(reference::Round(v)); }

// A seeded stream of random operands. Every draw moves the one generator on, so an extra draw in
// one family changes the operands of all the later ones.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  // Both ends are included.
  int Integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Coin() { return random_() % 2 == 0; }

  // A random 40-bit significand times 2^exponent, with a random sign.
  Real6 Value(int exponent) {
    // The shift leaves 39 random bits, and the set bit 39 above them puts the significand in
    // [2^39, 2^40). Scaling by 2^(exponent - 39) then gives a magnitude in [2^exponent,
    // 2^(exponent + 1)).
    const std::uint64_t significand = (std::uint64_t{1} << 39) | (random_() >> 25);
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent - 39);
    return FromReference(Coin() ? magnitude : -magnitude);
  }
  Real6 Value(int low, int high) { return Value(Integer(low, high)); }

  // A point half way between two neighbouring 6-byte values, near 2^exponent.
  long double Midpoint(int exponent) {
    // An odd integer of 41 bits, one more than a 6-byte value holds, is half way between two
    // neighbours. With 3 bits in place of 40, the 4-bit 9 lies between 8 and 10 in the same way.
    const std::uint64_t odd = (std::uint64_t{1} << 40) | (random_() >> 24) | 1;
    return std::ldexp(static_cast<long double>(odd), exponent - 40);
  }

 private:
  std::mt19937_64 random_;
};

// One kind of operand pair. The name appears in failure messages, and the function draws a fresh
// pair at each call.
struct Family {
  const char* name;
  std::function<std::pair<Real6, Real6>(Operands&)> pair;
};

// Random operands seldom come close to a tie, so several families choose the wanted result first
// and work back to operands that give it. Every pair still goes through all the operations, not
// just the one its family is named after.
std::vector<Family> Families() {
  return {
      {"any magnitudes",
       [](Operands& o) {
         // Exponents of products run from about -256 to 253, so many overflow or vanish.
         return std::pair{o.Value(-128, 126), o.Value(-128, 126)};
       }},
      {"overlapping magnitudes (sums that cancel)",
       [](Operands& o) {
         // Gaps of up to 45 binades reach past the 40 bits of a significand, so the smaller term
         // may overlap the larger one or lie wholly below its last bit. The exponents stay within
         // -125 to 125.
         const int e = o.Integer(-80, 80);
         return std::pair{o.Value(e), o.Value(e + o.Integer(-45, 45))};
       }},
      {"sums on and beside a tie",
       [](Operands& o) {
         const Real6 a = o.Value(-60, 60);
         int exponent = 0;
         std::frexp(static_cast<double>(a), &exponent);
         // frexp's fraction is in [0.5, 1), so the last bit of a is worth 2^(exponent - 40) and
         // half of it 2^(exponent - 41). For a = 1 the exponent is 1 and half is 2^-40.
         const long double half = std::ldexp(1.0L, exponent - 41);
         const long double nudge = std::ldexp(1.0L, exponent - o.Integer(42, 95));
         // Half of the draws are exact ties, the others lean to either side. A nudge too small for
         // the 40 bits of b is rounded away again, which gives the tie once more.
         const long double b = half + (o.Coin() ? 0 : (o.Coin() ? nudge : -nudge));
         return std::pair{a, FromReference(o.Coin() ? b : -b)};
       }},
      {"products beside a tie",
       [](Operands& o) {
         const Real6 a = o.Value(-40, 40);
         const long double m = o.Midpoint(o.Integer(-40, 40));
         // Rounding the quotient to 40 bits moves a * b off the midpoint, by less than about one
         // unit of the product's last place.
         return std::pair{a, FromReference(m / static_cast<long double>(a))};
       }},
      {"quotients beside a tie",
       [](Operands& o) {
         const Real6 b = o.Value(-40, 40);
         const long double m = o.Midpoint(o.Integer(-40, 40));
         return std::pair{FromReference(m * static_cast<long double>(b)), b};
       }},
      {"square roots beside a tie",
       [](Operands& o) {
         const long double m = o.Midpoint(o.Integer(-60, 60));
         // The root of m * m is the midpoint m, apart from the rounding of the square. The second
         // operand only serves the other operations.
         return std::pair{FromReference(m * m), o.Value(-10, 10)};
       }},
      {"products and quotients around the smallest magnitude",
       [](Operands& o) {
         const int e = o.Integer(-100, -28);
         return o.Coin() ? std::pair{o.Value(e), o.Value(-128 - e + o.Integer(-3, 2))}
                         : std::pair{o.Value(e - 100), o.Value(e + 28 + o.Integer(-2, 3))};
       }},
      {"differences around the smallest magnitude",
       [](Operands& o) {
         const Real6 a = o.Value(-128, -120);
         // The sum of a and -a.NextUp() is normally one unit of a's last place, at most 2^-159
         // here. That is not zero, yet it is far below 2^-128 and must become zero.
         const Real6 b = o.Coin() ? -a.NextUp() : o.Value(-128, -120);
         return std::pair{a, b};
       }},
      {"results around the largest magnitude",
       [](Operands& o) {
         // The three cases aim products, quotients and sums in turn at 2^127, just above the
         // largest value. In the first the exponents add up to 125 to 127, so the products lie
         // between 2^125 and 2^129.
         switch (o.Integer(0, 2)) {
           case 0: {
             const int e = o.Integer(30, 96);
             return std::pair{o.Value(e), o.Value(126 - e + o.Integer(-1, 1))};
           }
           case 1: {
             const int e = o.Integer(30, 126);
             return std::pair{o.Value(e), o.Value(e - 126 + o.Integer(-1, 1))};
           }
           default:
             return std::pair{o.Value(125, 126), o.Value(124, 126)};
         }
       }},
  };
}

void ExpectAllOperationsExact(Real6 a, Real6 b) {
  const double x = Bits(a), y = Bits(b);
  ASSERT_TRUE(SameValue(Bits(a + b), reference::Sum(x, y))) << std::hexfloat << x << " + " << y;
  // When y is 0 this passes -0 to the reference, which drops the sign of a zero result.
  ASSERT_TRUE(SameValue(Bits(a - b), reference::Sum(x, -y))) << std::hexfloat << x << " - " << y;
  ASSERT_TRUE(SameValue(Bits(a * b), reference::Product(x, y))) << std::hexfloat << x << " * " << y;
  ASSERT_TRUE(SameValue(Bits(a / b), reference::Quotient(x, y)))
      << std::hexfloat << x << " / " << y;
  // Where a is negative, both sides must give NaN.
  ASSERT_TRUE(SameValue(Bits(Sqrt(a)), reference::SquareRoot(x))) << std::hexfloat << "sqrt " << x;
}

TEST(Real6Exactness, RandomOperandsOfEveryFamilyGiveTheExactResults) {
  Operands operands(11);
  for (const Family& family : Families()) {
    SCOPED_TRACE(family.name);
    for (int i = 0; i < kPairsPerFamily; ++i) {
      const auto [a, b] = family.pair(operands);
      // An ASSERT inside the helper leaves only the helper. This wrapper ends the test too, so one
      // fault does not produce a flood of messages.
      ASSERT_NO_FATAL_FAILURE(ExpectAllOperationsExact(a, b));
    }
  }
}

TEST(Real6Exactness, EdgeValuesWithEachOtherAndWithRandomOperands) {
  const Real6 largest = Real6::Largest();
  const Real6 smallest = Real6::Smallest();
  const Real6 infinity = largest * 2;
  const Real6 nan = Real6(0) / 0;
  std::vector<Real6> edges = {0,
                              1,
                              3,
                              smallest,
                              smallest.NextUp(),
                              largest,
                              largest.NextDown(),
                              infinity,
                              nan,
                              FromReference(std::ldexp(1.0L, -64)),
                              FromReference(0.75L),
                              FromReference(1 - std::ldexp(1.0L, -40))};
  // The size is taken once, before the loop, because push_back makes the vector grow; testing
  // edges.size() each time would never end.
  for (std::size_t i = 0, n = edges.size(); i < n; ++i) edges.push_back(-edges[i]);
  Operands operands(12);
  for (Real6 a : edges) {
    for (Real6 b : edges) ASSERT_NO_FATAL_FAILURE(ExpectAllOperationsExact(a, b));
    for (int i = 0; i < 2000; ++i) {
      const Real6 b = operands.Value(-128, 126);
      ASSERT_NO_FATAL_FAILURE(ExpectAllOperationsExact(a, b));
      // Both orders are needed, since subtraction and division are not symmetric and only the
      // first operand is rooted.
      ASSERT_NO_FATAL_FAILURE(ExpectAllOperationsExact(b, a));
    }
  }
}

// Rounding from long double: every function result and every literal passes here.
TEST(Real6Exactness, RoundingFromExtendedValuesIsExact) {
  std::mt19937_64 random(13);
  const auto check = [](long double v) {
    ASSERT_TRUE(SameValue(Bits(RoundToReal6(v)), reference::Round(v))) << std::hexfloat << v;
  };
  const long double inf = std::numeric_limits<long double>::infinity();
  // 2^1100 and 2^-1100 lie outside even a double's range, while 2^-129 and 2^127 lie just outside
  // that of the 6-byte type.
  for (long double v : {0.0L, -0.0L, inf, -inf, std::numeric_limits<long double>::quiet_NaN(),
                        std::numeric_limits<long double>::denorm_min(),
                        std::numeric_limits<long double>::max(), std::ldexp(1.0L, -129),
                        std::ldexp(1.0L, 127), std::ldexp(1.0L, 1100), std::ldexp(1.0L, -1100)}) {
    ASSERT_NO_FATAL_FAILURE(check(v));
    ASSERT_NO_FATAL_FAILURE(check(-v));
  }
  for (int i = 0; i < 500000; ++i) {
    // The range runs a few binades past both ends, so overflow and underflow are drawn as well.
    const int exponent = std::uniform_int_distribution<int>(-135, 132)(random);
    // Full 64-bit significands, and 41-bit ones (ties) moved by a few units of the 64th bit.
    const std::uint64_t full = random() | (std::uint64_t{1} << 63);
    // Shifting right by 23 leaves 41 bits, and setting the lowest makes them odd, so the value is
    // a tie until the nudge of -2 to 2 units moves it.
    const std::uint64_t tie = (full >> 23 | 1) << 23;
    const long double nudge = static_cast<long double>(static_cast<int>(random() % 5) - 2);
    long double v = i % 2 == 0 ? std::ldexp(static_cast<long double>(full), exponent - 63)
                               : std::ldexp(static_cast<long double>(tie) + nudge, exponent - 63);
    if (random() % 2 == 0) v = -v;
    ASSERT_NO_FATAL_FAILURE(check(v));
  }
}

TEST(Real6Exactness, NeighboursAreTheExactOnes) {
  Operands operands(14);
  std::vector<Real6> values = {0, Real6::Smallest(), Real6::Largest(), Real6::Largest() * 2, 1, 2};
  for (int i = 0; i < 100000; ++i) values.push_back(operands.Value(-128, 126));
  for (Real6 x : values) {
    ASSERT_TRUE(SameValue(Bits(x.NextUp()), reference::NextUp(Bits(x)))) << x;
    ASSERT_TRUE(SameValue(Bits((-x).NextUp()), reference::NextUp(-Bits(x)))) << x;
    // The step down is the mirror image of a step up from -x. For the smallest value the mirrored
    // step ends at 0 and the minus sign makes it -0, so Unsigned has to drop the sign.
    ASSERT_TRUE(SameValue(Bits(x.NextDown()), reference::Unsigned(-reference::NextUp(-Bits(x)))))
        << x;
  }
}

}  // namespace
}  // namespace gyro
