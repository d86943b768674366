#pragma once
// The rounding errors of a double product and quotient, exactly: with one fused multiply-add
// where the machine has one, and by Veltkamp splitting and Dekker's product elsewhere.
// WebAssembly has no fused multiply-add instruction, and the library's software one costs
// far more than the dozen flops of the split. Both give the same value whenever no partial
// product leaves double's normal range, which holds for every 6-byte operand. The desktop
// tests build the split as well (GYRO_SPLIT_PRODUCT) and check it against the exact reference.
#include <cmath>

namespace gyro::real6_detail {

#if defined(__EMSCRIPTEN__) || defined(GYRO_SPLIT_PRODUCT)
// a = high + low with high holding the upper 26 bits of the significand.
inline void Split(double a, double& high, double& low) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double scaled = kSplitter * a;
  high = scaled - (scaled - a);
  low = a - high;
}

// a b - p exactly, for p the rounded product a b.
inline double ProductError(double a, double b, double p) {
  double aHigh, aLow, bHigh, bLow;
  Split(a, aHigh, aLow);
  Split(b, bHigh, bLow);
  return ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

// c - a b exactly, when that difference is a double (a remainder of a rounded quotient or
// square root).
inline double ExactRemainder(double a, double b, double c) {
  const double p = a * b;
  return (c - p) - ProductError(a, b, p);
}
#else
inline double ProductError(double a, double b, double p) { return std::fma(a, b, -p); }
inline double ExactRemainder(double a, double b, double c) { return std::fma(-a, b, c); }
#endif

}  // namespace gyro::real6_detail
