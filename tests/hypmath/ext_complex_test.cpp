/*
 * Pins down complex arithmetic extended by one infinity and an undefined value, for the real types
 * listed in hypmath_test::RealTypes. The rules for special values sit in a table of plain doubles,
 * which Make converts to the type under test and Apply runs through the matching operation.
 * Further tests cover overflow and NaN parts, the answers that queries give for special values,
 * the ranges of the angle functions, and exact equality.
 */
#include "hypmath/ext_complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "typed_real_test.h"

namespace gyro {
namespace {

using hypmath_test::ComplexNear;
using hypmath_test::RealNear;
using hypmath_test::ToLong;

template <class R>
class ExtComplexTest : public ::testing::Test {};
TYPED_TEST_SUITE(ExtComplexTest, hypmath_test::RealTypes);

// Holds an operand independently of the real type, so that one table serves each instantiation.
// The parts are read only when the kind is neither Infinity nor Undefined.
struct Value {
  ComplexKind kind;
  double re = 0;
  double im = 0;
};
constexpr Value Fin(double re, double im = 0) { return {ComplexKind::Finite, re, im}; }
constexpr Value kInf{ComplexKind::Infinity};
constexpr Value kUndef{ComplexKind::Undefined};

template <class R>
BasicExtComplex<R> Make(Value v) {
  if (v.kind == ComplexKind::Infinity) return ComplexInfinity<R>();
  if (v.kind == ComplexKind::Undefined) return ComplexUndefined<R>();
  return MakeComplex(R(v.re), R(v.im));
}

enum class Op { Add, Sub, Mul, Div, Scale, Recip, Conj, TimesI };

// For Scale, p.re is the real factor; the one-argument operations take p.
struct ArithmeticCase {
  const char* what;
  Op op;
  Value p;
  Value q;
  Value expected;
};

template <class R>
BasicExtComplex<R> Apply(Op op, Value pv, Value qv) {
  // Both operands are built even for a one-argument operation, which then ignores q.
  const BasicExtComplex<R> p = Make<R>(pv);
  const BasicExtComplex<R> q = Make<R>(qv);
  switch (op) {
    case Op::Add: return CAdd(p, q);
    case Op::Sub: return CSub(p, q);
    case Op::Mul: return CMul(p, q);
    case Op::Div: return CDiv(p, q);
    // The factor is taken straight from the table as a real number, so p is not used here and its
    // imaginary part has no effect.
    case Op::Scale: return CScale(R(pv.re), q);
    case Op::Recip: return CRecip(p);
    case Op::Conj: return CConj(p);
    case Op::TimesI: return CTimesI(p);
  }
  // Reached only if op holds none of the listed values; it gives the function a result on that
  // path as well.
  return ComplexUndefined<R>();
}

// Finite rows can be checked by hand: 1 / (1 + i) = (1 - i) / 2, and (1 + 2i) / (3 - i) = (1 +
// 2i)(3 + i) / 10 = 0.1 + 0.7i. The row with 1e-30 i guards against a zero test with a tolerance,
// which would turn infinity into undefined. Dividing by zero gives infinity unless the numerator
// is zero or undefined.
const ArithmeticCase kArithmetic[] = {
    {"inf + inf", Op::Add, kInf, kInf, kUndef},
    {"inf - inf", Op::Sub, kInf, kInf, kUndef},
    {"inf + finite", Op::Add, kInf, Fin(2, 3), kInf},
    {"finite - inf", Op::Sub, Fin(2, 3), kInf, kInf},
    {"finite + finite", Op::Add, Fin(2, 3), Fin(1, -1), Fin(3, 2)},
    {"finite - finite", Op::Sub, Fin(2, 3), Fin(1, -1), Fin(1, 4)},
    {"0 * inf", Op::Mul, Fin(0), kInf, kUndef},
    {"inf * 0", Op::Mul, kInf, Fin(0), kUndef},
    {"only an exact zero makes 0 * inf", Op::Mul, Fin(0, 1e-30), kInf, kInf},
    {"inf * inf", Op::Mul, kInf, kInf, kInf},
    {"finite * finite", Op::Mul, Fin(1, 2), Fin(3, -1), Fin(5, 5)},
    {"scale 0 of inf", Op::Scale, Fin(0), kInf, kUndef},
    {"scale -2 of inf", Op::Scale, Fin(-2), kInf, kInf},
    {"scale finite", Op::Scale, Fin(-2), Fin(1.5, -0.25), Fin(-3, 0.5)},
    {"1 / inf", Op::Recip, kInf, {}, Fin(0)},
    {"1 / 0", Op::Recip, Fin(0), {}, kInf},
    {"1 / (1 + i)", Op::Recip, Fin(1, 1), {}, Fin(0.5, -0.5)},
    {"3 / 0", Op::Div, Fin(3), Fin(0), kInf},
    {"inf / 0", Op::Div, kInf, Fin(0), kInf},
    {"0 / 0", Op::Div, Fin(0), Fin(0), kUndef},
    {"inf / inf", Op::Div, kInf, kInf, kUndef},
    {"finite / inf", Op::Div, Fin(3, 1), kInf, Fin(0)},
    {"0 / inf", Op::Div, Fin(0), kInf, Fin(0)},
    {"inf / finite", Op::Div, kInf, Fin(3, 1), kInf},
    {"finite / finite", Op::Div, Fin(1, 2), Fin(3, -1), Fin(0.1, 0.7)},
    {"conj inf", Op::Conj, kInf, {}, kInf},
    {"conj finite", Op::Conj, Fin(2, 3), {}, Fin(2, -3)},
    {"i * inf", Op::TimesI, kInf, {}, kInf},
    {"i * finite", Op::TimesI, Fin(2, 3), {}, Fin(-3, 2)},
    // An undefined operand wins over every rule for infinity and zero.
    {"undef + inf", Op::Add, kUndef, kInf, kUndef},
    {"inf - undef", Op::Sub, kInf, kUndef, kUndef},
    {"inf * undef", Op::Mul, kInf, kUndef, kUndef},
    {"0 * undef", Op::Mul, Fin(0), kUndef, kUndef},
    {"undef / 0", Op::Div, kUndef, Fin(0), kUndef},
    {"finite / undef", Op::Div, Fin(1), kUndef, kUndef},
    {"scale of undef", Op::Scale, Fin(2), kUndef, kUndef},
    {"1 / undef", Op::Recip, kUndef, {}, kUndef},
    {"conj undef", Op::Conj, kUndef, {}, kUndef},
    {"i * undef", Op::TimesI, kUndef, {}, kUndef},
};

TYPED_TEST(ExtComplexTest, ArithmeticFollowsTheRulesForSpecialValues) {
  using R = TypeParam;
  for (const ArithmeticCase& c : kArithmetic) {
    // The expected parts are rounded to R as well, so a quotient such as 0.1 + 0.7i is compared
    // within a tolerance and not bit for bit.
    EXPECT_TRUE(ComplexNear(Apply<R>(c.op, c.p, c.q), Make<R>(c.expected))) << c.what;
  }
}

// A finite value never carries a part that is not a number: overflow gives infinity, and
// a part without a value gives undefined.
TYPED_TEST(ExtComplexTest, PartsThatAreNotFiniteBecomeSpecialValues) {
  using R = TypeParam;
  // Starting from the largest value, doubling or squaring is sure to leave the finite range.
  const R big = hypmath_test::Largest<R>();
  const R infinite = R(std::numeric_limits<long double>::infinity());
  const R nan = R(std::numeric_limits<long double>::quiet_NaN());
  // When one part is NaN and the other infinite, undefined wins; this is why (big + big i)^2 is
  // undefined although its imaginary part overflows. The infinite scale factor of 0.5 is the
  // delicate row: its zero imaginary part times infinity is NaN, so classifying the multiplied
  // parts alone would give undefined where infinity is expected.
  const struct {
    const char* what;
    BasicExtComplex<R> result;
    ComplexKind expected;
  } cases[] = {
      {"big * big", CMul(MakeComplex(big, R(0)), MakeComplex(big, R(0))), ComplexKind::Infinity},
      {"(big + big i)^2 has re inf - inf", CMul(MakeComplex(big, big), MakeComplex(big, big)),
       ComplexKind::Undefined},
      {"big + big", CAdd(MakeComplex(big, R(0)), MakeComplex(big, R(0))), ComplexKind::Infinity},
      {"2 * big", CScale(2, MakeComplex(R(0), big)), ComplexKind::Infinity},
      {"infinite part", MakeComplex(R(0), -infinite), ComplexKind::Infinity},
      {"NaN part", MakeComplex(nan, R(1)), ComplexKind::Undefined},
      {"NaN and infinite parts", MakeComplex(nan, infinite), ComplexKind::Undefined},
      {"infinite scale factor", CScale(infinite, hypmath_test::C<R>(0.5)), ComplexKind::Infinity},
      {"infinite scale factor of 0", CScale(infinite, ComplexZero<R>()), ComplexKind::Undefined},
  };
  // Only the kind is compared, since these results have no finite parts to check.
  for (const auto& c : cases) EXPECT_EQ(c.result.kind, c.expected) << c.what;
}

TYPED_TEST(ExtComplexTest, QueriesOfSpecialValuesGiveTheChosenAnswers) {
  using R = TypeParam;
  const BasicExtComplex<R> inf = ComplexInfinity<R>();
  const BasicExtComplex<R> undef = ComplexUndefined<R>();
  // Infinity reports 0 for both parts, so code that looks at the parts alone would take it for
  // zero. IsZero has to look at the kind, as the checks below require.
  EXPECT_EQ(ReOf(inf), R(0));
  EXPECT_EQ(ImOf(inf), R(0));
  EXPECT_FALSE(IsZero(inf));
  EXPECT_FALSE(IsZero(undef));
  EXPECT_TRUE(IsZero(MakeComplex(R(-0.0), R(0))));
  // Without a value the reals are not finite either, so nothing built from them is finite.
  EXPECT_FALSE(IsFinite(CModSq(inf)));
  // Together with the check before it, this leaves positive infinity as the only answer; a NaN
  // would also fail to be finite but would not compare greater than 0.
  EXPECT_TRUE(CModSq(inf) > R(0));
  EXPECT_TRUE(IsNotANumber(CModSq(undef)));
  EXPECT_TRUE(IsNotANumber(ReOf(undef)));
  EXPECT_TRUE(IsNotANumber(CArg(undef)));
  EXPECT_EQ(CArg(ComplexZero<R>()), R(0));
  // Infinity has no direction of its own, so pi / 2 is a fixed convention that callers get instead
  // of a NaN.
  EXPECT_EQ(CArg(inf), Pi<R>() / R(2));
  // The NaN angle must turn back into an undefined number and not into a finite one with NaN
  // parts.
  EXPECT_EQ(CCis(CArg(undef)).kind, ComplexKind::Undefined);
}

TYPED_TEST(ExtComplexTest, CArgAgreesWithTheQuadrantsOfAtan2) {
  using R = TypeParam;
  // The points cover both half-axes of each axis, the four quadrants with either part the larger,
  // and two points a hair off an axis, where a quotient of the parts is extreme.
  const double points[][2] = {{-1, 0},   {0, -1},   {1, 1},      {-1, 1},   {-1, -1},
                              {1, 0},    {0, 1},    {2, -0.5},   {-0.5, 2}, {-0.5, -2},
                              {-2, -0.5}, {-2, 0.5}, {0.3, 0.7}, {1e-20, -3}, {-5, 1e-25}};
  for (const auto& p : points) {
    const BasicExtComplex<R> z = hypmath_test::C<R>(p[0], p[1]);
    // The cast selects the long double overload of atan2, so the reference is not limited to
    // double precision.
    const long double expected = std::atan2(static_cast<long double>(p[1]), p[0]);
    EXPECT_TRUE(RealNear(CArg(z), R(expected))) << p[0] << " " << p[1];
    // Moves the lower half plane up by a full turn: for (0, -1) the angle -pi / 2 becomes 3 pi /
    // 2.
    const long double positive = expected < 0 ? expected + 2 * std::acos(-1.0L) : expected;
    EXPECT_TRUE(RealNear(CArgPositive(z), R(positive))) << p[0] << " " << p[1];
  }
}

TYPED_TEST(ExtComplexTest, AnglesStayInsideTheirRanges) {
  using R = TypeParam;
  // The negative real axis gives +pi, whatever the sign of the zero imaginary part.
  EXPECT_EQ(CArg(hypmath_test::C<R>(-1)), Pi<R>());
  // The standard atan2 returns -pi for a negative zero here, so a plain call to it would fail.
  EXPECT_EQ(CArg(MakeComplex(R(-1), R(-0.0))), Pi<R>());
  EXPECT_EQ(CArgPositive(hypmath_test::C<R>(1)), R(0));
  EXPECT_TRUE(RealNear(CArgPositive(hypmath_test::C<R>(0, -1)), R(3) * Pi<R>() / R(2)));
  // Just below the positive real axis the angle is a hair below 2 pi, which rounds to 2 pi.
  const R justBelow = CArgPositive(hypmath_test::C<R>(1, -1e-30));
  // The upper bound is excluded, so a sum that rounds to 2 pi must not be returned as it is.
  // Either 0 or a value just below 2 pi passes.
  EXPECT_TRUE(justBelow >= R(0) && justBelow < R(2) * Pi<R>()) << ToLong(justBelow);
}

TYPED_TEST(ExtComplexTest, CEqualIsExact) {
  using R = TypeParam;
  const R x = R(0.1);
  const R y = R(-0.7);
  EXPECT_TRUE(CEqual(MakeComplex(x, y), MakeComplex(x, y)));
  EXPECT_FALSE(CEqual(MakeComplex(x, y), MakeComplex(hypmath_test::NextUp(x), y)));
  EXPECT_FALSE(CEqual(MakeComplex(x, y), MakeComplex(x, hypmath_test::NextUp(y))));
  EXPECT_FALSE(CEqual(MakeComplex(x, y), MakeComplex(y, x)));
  EXPECT_TRUE(CEqual(ComplexInfinity<R>(), ComplexInfinity<R>()));
  // Undefined equals itself, unlike a NaN, so equality has to be decided by the kind before the
  // parts.
  EXPECT_TRUE(CEqual(ComplexUndefined<R>(), ComplexUndefined<R>()));
  EXPECT_FALSE(CEqual(ComplexInfinity<R>(), ComplexUndefined<R>()));
  EXPECT_FALSE(CEqual(ComplexZero<R>(), ComplexInfinity<R>()));
  // Two results of arithmetic that differ only in the last bit.
  const BasicExtComplex<R> one = ComplexOne<R>();
  // NextUp(1) - 1 is the gap between 1 and its neighbour, so adding it to 1 gives exactly that
  // neighbour.
  const BasicExtComplex<R> bumped = CAdd(one, MakeComplex(hypmath_test::NextUp(R(1)) - R(1), R(0)));
  EXPECT_FALSE(CEqual(CMul(one, one), bumped));
}

}  // namespace
}  // namespace gyro
