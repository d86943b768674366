#include "hypmath/real6.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace gyro {
namespace {

using real6_detail::kDroppedMask;
using real6_detail::kLargestBits;
using real6_detail::kSmallestBits;
using real6_detail::RoundToGrid;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double SquareRoot(double a) {
  const double root = std::sqrt(a);
  if (!std::isfinite(root) || root == 0.0) return RoundToGrid(root, 0.0);
  return RoundToGrid(root, real6_detail::ExactRemainder(root, root, a));
}

}  // namespace

Real6 Real6::Largest() { return Exact(DoubleFromBits(kLargestBits)); }

Real6 Real6::Smallest() { return Exact(DoubleFromBits(kSmallestBits)); }

Real6 Real6::NextUp() const {
  if (std::isnan(value_) || value_ == kInfinity) return *this;
  if (value_ == -kInfinity) return -Largest();
  if (value_ == 0.0) return Smallest();
  // Neighbouring 6-byte values of one sign are neighbouring multiples of the unit in their
  // bit patterns, across powers of two too; RoundToGrid then handles the ends of the range.
  constexpr std::uint64_t kUnit = kDroppedMask + 1;
  const auto bits = DoubleBits(value_);
  return Exact(RoundToGrid(DoubleFromBits(value_ > 0 ? bits + kUnit : bits - kUnit), 0.0));
}

Real6 Real6::NextDown() const { return -(-*this).NextUp(); }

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
