/*
 * Checks the conversions between numbers and text in both directions. RealToText must give a plain
 * decimal number even for NaN and the infinities, and TextToReal gives 0 for text that is not
 * wholly a number. Real depends on the build, so expected values pass through Real, or the case is
 * split by the build macro.
 */
#include "display/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "hypmath/ext_complex.h"

namespace gyro {
namespace {

TEST(IntToTextTest, DecimalWithoutBlanks) {
  // The smallest value is the awkward one: its magnitude, 2147483648, does not fit in a signed
  // 32-bit integer, so it cannot simply be negated first.
  const std::pair<std::int32_t, std::string> cases[] = {
      {12, "12"}, {-3, "-3"}, {0, "0"}, {std::numeric_limits<std::int32_t>::min(), "-2147483648"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(IntToText(n), text);
}

TEST(RealToTextTest, FixedPointRoundedHalfAwayFromZero) {
  struct Case {
    Real x;
    int width, decimals;
    std::string text;
  };
  // The width is a minimum, filled with blanks on the left: 2.500 has five characters, so width 8
  // adds three. 0.125 and -2.5 are exact in binary and so are true halves.
  const Case cases[] = {
      {Real(2), 0, 3, "2.000"},
      {Real(1.5), 0, 3, "1.500"},
      {Real(-0.25), 0, 3, "-0.250"},
      {Real(360), 0, 3, "360.000"},
      {Real(1.0986122886681098), 0, 3, "1.099"},
      {Real(0.125), 0, 2, "0.13"},  // an exact half goes away from zero
      {Real(-2.5), 0, 0, "-3"},
      {Real(7), 0, 0, "7"},
      {Real(-0.0004), 0, 3, "0.000"},  // no sign on a value written as zero
      {Real(2.5), 8, 3, "   2.500"},
      {Real(-123.456), 3, 3, "-123.456"},  // a width below the length adds nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RealToText(c.x, c.width, c.decimals), c.text) << c.text;
  }
}

TEST(RealToTextTest, ValuesWithoutARealValueStayNumbers) {
  const Real inf = InfiniteReal<Real>();
  struct Case {
    Real x;
    int decimals;
    std::string text;
  };
  // Six digits before the point is the limit, and larger values become nines with the decimals
  // asked for. The limit holds after rounding: 999999.5 without decimals would become 1000000, so
  // it gives 999999, while 999999.25 with three decimals fits as it is.
  const Case cases[] = {
      {NotANumber<Real>(), 3, "0.000"},
      {inf, 3, "999999.999"},
      {-inf, 3, "-999999.999"},
      {Real(1e7), 3, "999999.999"},
      {Real(-1e30), 1, "-999999.9"},
      {Real(999999.9996), 3, "999999.999"},  // would round up to a seventh digit
      {Real(999999.5), 0, "999999"},
      {Real(999999.25), 3, "999999.250"},
  };
  for (const Case& c : cases) EXPECT_EQ(RealToText(c.x, 0, c.decimals), c.text) << c.text;
}

TEST(TextToRealTest, OnlyAWholeDecimalNumberCounts) {
  struct Case {
    std::string text;
    long double value;
  };
  // Leading blanks are allowed, trailing ones are not. A point needs digits on both sides, and an
  // exponent needs at least one digit. 1e5000 overflows even the extended real and reads as 0.
  const Case cases[] = {
      {"  2.5", 2.5L},   {"2.5", 2.5L},     {"-3", -3},        {"+4.25", 4.25L},
      {"1e3", 1000},     {"1.5E-2", 0.015L}, {"007", 7},       {"2.5x", 0},
      {"", 0},           {"   ", 0},         {"2.5 ", 0},      {".5", 0},
      {"5.", 0},         {"1e", 0},          {"1e+", 0},       {"--1", 0},
      {"- 1", 0},        {"0x10", 0},        {"inf", 0},       {"nan", 0},
      {"1,5", 0},        {"1e5000", 0},      {"-1e5000", 0},
  };
  for (const Case& c : cases) {
    // The expected value is rounded to Real as well, since 0.015 has no exact binary form and
    // could otherwise differ in its last digits.
    EXPECT_EQ(static_cast<long double>(TextToReal(c.text)),
              static_cast<long double>(Real(c.value)))
        << '"' << c.text << '"';
  }
}

TEST(TextToRealTest, ValuesBeyondTheSixByteRangeAreItsLargest) {
  // 1e39 lies beyond the 6-byte real (largest about 1.7e38) but inside the extended real:
  // both builds read it as a value at least 1.7e38, with its sign.
  for (const char* text : {"1e39", "-1e39", "1e300", "-123456789e40"}) {
    const long double read = static_cast<long double>(TextToReal(text));
    EXPECT_GE(std::fabs(read), 1.7e38L) << text;
    EXPECT_EQ(read < 0, text[0] == '-') << text;
  }
#if defined(GYROGRAPH_REAL_X87)
  EXPECT_EQ(TextToReal("1e39"), 1e39L);
  EXPECT_EQ(TextToReal("1e5000"), 0) << "beyond the extended real";
#else
  // In this build a value past the range stops at the largest one and keeps its sign.
  EXPECT_EQ(TextToReal("1e39"), Real6::Largest());
  EXPECT_EQ(TextToReal("-1e39"), -Real6::Largest());
#endif
  // 1e38 is still within the range of both builds, so it must not be replaced by the largest
  // value.
  EXPECT_EQ(static_cast<long double>(TextToReal("1e38")), static_cast<long double>(Real(1e38L)));
}

}  // namespace
}  // namespace gyro
