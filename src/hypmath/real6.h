#pragma once
// The 6-byte real of the gyrograph build: a 40-bit significand (39 stored bits and a
// hidden one), magnitudes from 2^-128 up to just under 2^127. Every operation and every
// function result is rounded to the nearest such value (ties to even); a result whose
// rounded magnitude is below 2^-128 becomes 0. There is one zero, without a sign, so that
// no "-0" can ever reach the screen or a drawing file; x/0 takes the sign of x.
// Nothing traps: a result beyond the range is an infinity and a result with no real value
// is NaN, both of which IsFinite() reports, so callers can keep them off the screen and
// out of drawing files.
#include <cmath>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>

#include "hypmath/double_bits.h"
#include "hypmath/exact_product.h"

namespace gyro {

namespace real6_detail {

// Every 6-byte value, and every exact sum, product, quotient and square root of two of them,
// lies well inside double's normal range; so the hardware's double result r together with its
// exact error term e (exact = r + e, found with one FMA or a two-sum) decides the rounding to
// 40 bits. The midpoints between 6-byte neighbours have 41 bits and so are doubles: when r is
// not one, the exact value lies on r's side of every midpoint and rounding r is enough; when it
// is, the sign of e breaks the tie. Inline, because the geometry is made of these.
inline constexpr int kDroppedBits = 52 - 39;
inline constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
inline constexpr std::uint64_t kHalfUnit = std::uint64_t{1} << (kDroppedBits - 1);
inline constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
// The magnitudes' bit patterns of 2^-128 and of the largest value, (2^40 - 1) * 2^87.
inline constexpr std::uint64_t kSmallestBits = std::uint64_t{1023 - 128} << 52;
inline constexpr std::uint64_t kLargestBits =
    (std::uint64_t{1023 + 126} << 52) | (((std::uint64_t{1} << 52) - 1) & ~kDroppedMask);
inline constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7FF} << 52;

// The 6-byte value nearest to r + e; finite results below 2^-128 become 0 and those beyond the
// largest value an infinity. Infinities and NaN pass, zero loses its sign.
inline double RoundToGrid(double r, double e) {
  const auto bits = DoubleBits(r);
  const std::uint64_t sign = bits & kSignBit;
  std::uint64_t magnitude = bits & ~kSignBit;
  if (magnitude >= kInfinityBits) return r;
  const std::uint64_t dropped = magnitude & kDroppedMask;
  magnitude -= dropped;
  bool up = dropped > kHalfUnit;
  if (dropped == kHalfUnit) [[unlikely]] {
    up = e != 0 ? (e > 0) == (sign == 0) : (magnitude >> kDroppedBits & 1) != 0;
  }
  if (up) magnitude += kDroppedMask + 1;  // a carry moves into the exponent, as it should
  if (magnitude < kSmallestBits) return 0.0;
  if (magnitude > kLargestBits) [[unlikely]] magnitude = kInfinityBits;
  return DoubleFromBits(magnitude | sign);
}

inline double Sum(double a, double b) {
  const double s = a + b;
  const double bPart = s - a;
  return RoundToGrid(s, (a - (s - bPart)) + (b - bPart));
}

inline double Product(double a, double b) {
  const double p = a * b;
  return RoundToGrid(p, ProductError(a, b, p));
}

inline double Quotient(double a, double b) {
  const double q = a / b;
  if (!std::isfinite(q) || q == 0.0) [[unlikely]] return RoundToGrid(q, 0.0);
  const double remainder = ExactRemainder(q, b, a);  // a - q b exactly, so a / b - q has its sign
  return RoundToGrid(q, b > 0 ? remainder : -remainder);
}

}  // namespace real6_detail

class Real6 {
 public:
  constexpr Real6() = default;
  Real6(int v) : value_(v) {}  // NOLINT: implicit, so literals mix; every int fits in 40 bits
  Real6(double v) : value_(real6_detail::RoundToGrid(v, 0.0)) {}  // NOLINT
  Real6(long double v);  // NOLINT; inline below, so that constants fold

  explicit operator double() const { return value_; }
  explicit operator long double() const { return value_; }
  long double ToLongDouble() const { return value_; }

  friend Real6 operator+(Real6 a, Real6 b) { return Exact(real6_detail::Sum(a.value_, b.value_)); }
  friend Real6 operator-(Real6 a, Real6 b) { return Exact(real6_detail::Sum(a.value_, -b.value_)); }
  friend Real6 operator*(Real6 a, Real6 b) {
    return Exact(real6_detail::Product(a.value_, b.value_));
  }
  friend Real6 operator/(Real6 a, Real6 b) {
    return Exact(real6_detail::Quotient(a.value_, b.value_));
  }
  friend Real6 operator-(Real6 a) { return a.value_ == 0.0 ? a : Real6::Exact(-a.value_); }
  Real6& operator+=(Real6 b) { return *this = *this + b; }
  Real6& operator-=(Real6 b) { return *this = *this - b; }
  Real6& operator*=(Real6 b) { return *this = *this * b; }
  Real6& operator/=(Real6 b) { return *this = *this / b; }

  friend bool operator==(Real6 a, Real6 b) { return a.value_ == b.value_; }
  friend std::partial_ordering operator<=>(Real6 a, Real6 b) { return a.value_ <=> b.value_; }

  // The largest finite value and the smallest positive one.
  static Real6 Largest();
  static Real6 Smallest();

  // The value one step (one unit in the 40th bit) above or below; past Largest() comes
  // the infinity, and the steps from the smallest magnitudes go to 0.
  Real6 NextUp() const;
  Real6 NextDown() const;

  bool IsFinite() const { return std::isfinite(value_); }

 private:
  static Real6 Exact(double v) {  // v already is a 6-byte real
    Real6 r;
    r.value_ = v;
    return r;
  }
  friend Real6 RoundToReal6(long double v);
  double value_ = 0.0;  // always a value of the 6-byte type, or an infinity or NaN
};

// Rounds an extended value to the nearest 6-byte real, in one step.
inline Real6 RoundToReal6(long double v) {
  // The nearest double and the exact rest: v has 64 bits, so v - high fits in a double.
  const double high = static_cast<double>(v);
  const double rest = std::isfinite(high) ? static_cast<double>(v - high) : 0.0;
  return Real6::Exact(real6_detail::RoundToGrid(high, rest));
}

inline Real6::Real6(long double v) : Real6(RoundToReal6(v)) {}

// Correctly rounded.
Real6 Sqrt(Real6 x);
// Computed in long double and rounded once to the 6-byte real: within a unit in the last
// place, which is all the geometry needs.
Real6 Ln(Real6 x);
Real6 Exp(Real6 x);
Real6 Sin(Real6 x);
Real6 Cos(Real6 x);
Real6 ArcTan(Real6 x);
Real6 Abs(Real6 x);
inline bool IsFinite(Real6 x) { return x.IsFinite(); }

// Writes the value with enough digits to tell neighbours apart (for test messages and
// diagnostics; the program's own number texts come from the display conversions).
std::ostream& operator<<(std::ostream& out, Real6 x);

}  // namespace gyro
