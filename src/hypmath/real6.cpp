#include "hypmath/real6.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace gyro {
namespace {

// Every 6-byte value, and every exact sum, product, quotient and square root of two of them,
// lies well inside double's normal range; so the hardware's double result r together with its
// exact error term e (exact = r + e, found with one FMA or a two-sum) decides the rounding to
// 40 bits. The midpoints between 6-byte neighbours have 41 bits and so are doubles: when r is
// not one, the exact value lies on r's side of every midpoint and rounding r is enough; when it
// is, the sign of e breaks the tie.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kDroppedBits = 52 - 39;
constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
constexpr std::uint64_t kHalfUnit = std::uint64_t{1} << (kDroppedBits - 1);
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
// The magnitudes' bit patterns of 2^-128 and of the largest value, (2^40 - 1) * 2^87.
constexpr std::uint64_t kSmallestBits = std::uint64_t{1023 - 128} << 52;
constexpr std::uint64_t kLargestBits =
    (std::uint64_t{1023 + 126} << 52) | (((std::uint64_t{1} << 52) - 1) & ~kDroppedMask);

// The 6-byte value nearest to r + e; finite results below 2^-128 become 0 and those beyond the
// largest value an infinity. Infinities and NaN pass, zero loses its sign.
double RoundToGrid(double r, double e) {
  if (!std::isfinite(r)) return r;
  const auto bits = std::bit_cast<std::uint64_t>(r);
  const std::uint64_t sign = bits & kSignBit;
  std::uint64_t magnitude = bits & ~kSignBit;
  const std::uint64_t dropped = magnitude & kDroppedMask;
  magnitude -= dropped;
  bool up = dropped > kHalfUnit;
  if (dropped == kHalfUnit) {
    up = e != 0 ? (e > 0) == (sign == 0) : (magnitude >> kDroppedBits & 1) != 0;
  }
  if (up) magnitude += kDroppedMask + 1;  // a carry moves into the exponent, as it should
  if (magnitude < kSmallestBits) return 0.0;
  if (magnitude > kLargestBits) magnitude = std::bit_cast<std::uint64_t>(kInfinity);
  return std::bit_cast<double>(magnitude | sign);
}

double Sum(double a, double b) {
  const double s = a + b;
  const double bPart = s - a;
  const double error = (a - (s - bPart)) + (b - bPart);
  return RoundToGrid(s, error);
}

double Product(double a, double b) {
  const double p = a * b;
  return RoundToGrid(p, std::fma(a, b, -p));
}

double Quotient(double a, double b) {
  const double q = a / b;
  if (!std::isfinite(q) || q == 0.0) return RoundToGrid(q, 0.0);
  const double remainder = std::fma(-q, b, a);  // a - q b exactly, so a / b - q has its sign
  return RoundToGrid(q, b > 0 ? remainder : -remainder);
}

double SquareRoot(double a) {
  const double root = std::sqrt(a);
  if (!std::isfinite(root) || root == 0.0) return RoundToGrid(root, 0.0);
  return RoundToGrid(root, std::fma(-root, root, a));
}

}  // namespace

Real6::Real6(int v) : value_(v) {}  // every int has at most 31 significant bits
Real6::Real6(double v) : Real6(RoundToReal6(v)) {}
Real6::Real6(long double v) : Real6(RoundToReal6(v)) {}

Real6 operator+(Real6 a, Real6 b) { return Real6::Exact(Sum(a.value_, b.value_)); }
Real6 operator-(Real6 a, Real6 b) { return Real6::Exact(Sum(a.value_, -b.value_)); }
Real6 operator*(Real6 a, Real6 b) { return Real6::Exact(Product(a.value_, b.value_)); }
Real6 operator/(Real6 a, Real6 b) { return Real6::Exact(Quotient(a.value_, b.value_)); }

Real6 Real6::Largest() { return Exact(std::bit_cast<double>(kLargestBits)); }

Real6 Real6::Smallest() { return Exact(std::bit_cast<double>(kSmallestBits)); }

Real6 Real6::NextUp() const {
  if (std::isnan(value_) || value_ == kInfinity) return *this;
  if (value_ == -kInfinity) return -Largest();
  if (value_ == 0.0) return Smallest();
  // Neighbouring 6-byte values of one sign are neighbouring multiples of the unit in their
  // bit patterns, across powers of two too; RoundToGrid then handles the ends of the range.
  constexpr std::uint64_t kUnit = kDroppedMask + 1;
  const auto bits = std::bit_cast<std::uint64_t>(value_);
  return Exact(RoundToGrid(std::bit_cast<double>(value_ > 0 ? bits + kUnit : bits - kUnit), 0.0));
}

Real6 Real6::NextDown() const { return -(-*this).NextUp(); }

bool Real6::IsFinite() const { return std::isfinite(value_); }

Real6 RoundToReal6(long double v) {
  // The nearest double and the exact rest: v has 64 bits, so v - high fits in a double.
  const double high = static_cast<double>(v);
  const double rest = std::isfinite(high) ? static_cast<double>(v - high) : 0.0;
  return Real6::Exact(RoundToGrid(high, rest));
}

// The square root's result is exact, so rounding it again changes nothing.
Real6 Sqrt(Real6 x) { return RoundToReal6(SquareRoot(static_cast<double>(x))); }
Real6 Ln(Real6 x) { return RoundToReal6(std::log(x.ToLongDouble())); }
Real6 Exp(Real6 x) { return RoundToReal6(std::exp(x.ToLongDouble())); }
Real6 Sin(Real6 x) { return RoundToReal6(std::sin(x.ToLongDouble())); }
Real6 Cos(Real6 x) { return RoundToReal6(std::cos(x.ToLongDouble())); }
Real6 ArcTan(Real6 x) { return RoundToReal6(std::atan(x.ToLongDouble())); }
Real6 Abs(Real6 x) { return x < 0 ? -x : x; }

std::ostream& operator<<(std::ostream& out, Real6 x) {
  const auto precision = out.precision(std::numeric_limits<double>::max_digits10);
  out << static_cast<double>(x);
  out.precision(precision);
  return out;
}

}  // namespace gyro
