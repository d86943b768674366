#pragma once
// The mathematical functions under one set of names for both real types, so that the
// templates of hypmath read the same for the 6-byte real and the 80-bit extended real.
#include <cmath>
#include <limits>

#include "hypmath/real6.h"

namespace gyro {

inline long double Sqrt(long double x) { return std::sqrt(x); }
inline long double Ln(long double x) { return std::log(x); }
inline long double Exp(long double x) { return std::exp(x); }
inline long double Sin(long double x) { return std::sin(x); }
inline long double Cos(long double x) { return std::cos(x); }
inline long double ArcTan(long double x) { return std::atan(x); }
inline long double Abs(long double x) { return std::fabs(x); }
inline bool IsFinite(long double x) { return std::isfinite(x); }
// The next value of the type below x.
inline long double NextDown(long double x) {
  return std::nextafter(x, -std::numeric_limits<long double>::infinity());
}
inline Real6 NextDown(Real6 x) { return x.NextDown(); }

// pi at the precision of the real type R.
template <class R>
R Pi() {
  return R(3.141592653589793238462643383279502884L);
}

}  // namespace gyro
