#pragma once
// The 6-byte arithmetic done exactly on integers and rounded once: the reference that the
// program's faster arithmetic must match bit for bit. Values are doubles holding 6-byte
// values (or infinities and NaN); results are the same.
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace gyro::reference {

// A finite non-zero 6-byte value is significand * 2^exponent with the significand in
// [2^39, 2^40). The arithmetic works on these integers exactly and rounds only once.
constexpr int kSignificandBits = 40;
constexpr std::uint64_t kSignificandLimit = std::uint64_t{1} << kSignificandBits;
// Exponents of the significand's lowest bit for 2^-128 and for the largest value.
constexpr int kLowestExponent = -128 - (kSignificandBits - 1);
constexpr int kHighestExponent = 126 - (kSignificandBits - 1);

using Wide = unsigned __int128;

struct Parts {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

// v must be finite, non-zero and a 6-byte value.
inline Parts Split(double v) {
  int binaryExponent = 0;
  const double fraction = std::frexp(std::fabs(v), &binaryExponent);  // in [0.5, 1)
  return {v < 0, static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits)),
          binaryExponent - kSignificandBits};
}

inline int BitLength(Wide x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  if (high != 0) return 128 - __builtin_clzll(high);
  const auto low = static_cast<std::uint64_t>(x);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// The 6-byte value nearest to (magnitude + e) * 2^exponent, with the sign applied, where
// 0 <= e < 1 and e != 0 exactly when inexact is set. Callers that set inexact supply more
// than 41 bits of magnitude, so that e only ever breaks ties.
inline double RoundMagnitude(bool negative, Wide magnitude, int exponent, bool inexact) {
  if (magnitude == 0) return 0.0;
  const int excess = BitLength(magnitude) - kSignificandBits;
  std::uint64_t significand = 0;
  if (excess > 0) {
    const Wide dropped = magnitude & ((Wide{1} << excess) - 1);
    const Wide half = Wide{1} << (excess - 1);
    significand = static_cast<std::uint64_t>(magnitude >> excess);
    if (dropped > half || (dropped == half && (inexact || (significand & 1) != 0))) {
      ++significand;
    }
    exponent += excess;
    if (significand == kSignificandLimit) {
      significand >>= 1;
      ++exponent;
    }
  } else {
    significand = static_cast<std::uint64_t>(magnitude) << -excess;
    exponent += excess;
  }
  double result = 0.0;
  if (exponent > kHighestExponent) {
    result = std::numeric_limits<double>::infinity();
  } else if (exponent >= kLowestExponent) {
    result = std::ldexp(static_cast<double>(significand), exponent);
  }
  if (result == 0.0) return 0.0;
  return negative ? -result : result;
}

// Zero, infinities and NaN act as in double arithmetic, which gives each case its exact
// answer; only the zero's sign is dropped.
inline double Unsigned(double v) { return v == 0.0 ? 0.0 : v; }

inline bool IsOrdinary(double v) { return std::isfinite(v) && v != 0.0; }

inline double Sum(double a, double b) {
  if (!IsOrdinary(a) || !IsOrdinary(b)) return Unsigned(a + b);
  Parts x = Split(a);
  Parts y = Split(b);
  if (x.exponent < y.exponent) std::swap(x, y);
  const int shift = x.exponent - y.exponent;
  // The smaller one then lies far below half a unit of the larger one's last bit.
  if (shift > 2 * kSignificandBits) return std::fabs(a) > std::fabs(b) ? a : b;
  const auto aligned = static_cast<__int128>(Wide{x.significand} << shift);
  const auto other = static_cast<__int128>(y.significand);
  const __int128 total = (x.negative ? -aligned : aligned) + (y.negative ? -other : other);
  const bool negative = total < 0;
  return RoundMagnitude(negative, static_cast<Wide>(negative ? -total : total), y.exponent, false);
}

inline double Product(double a, double b) {
  if (!IsOrdinary(a) || !IsOrdinary(b)) return Unsigned(a * b);
  const Parts x = Split(a);
  const Parts y = Split(b);
  return RoundMagnitude(x.negative != y.negative, Wide{x.significand} * y.significand,
                        x.exponent + y.exponent, false);
}

inline double Quotient(double a, double b) {
  if (!IsOrdinary(a) || !IsOrdinary(b)) return Unsigned(a / b);
  const Parts x = Split(a);
  const Parts y = Split(b);
  // 64 extra bits give a quotient of at least 2^63, far more than the rounding needs.
  const Wide dividend = Wide{x.significand} << 64;
  return RoundMagnitude(x.negative != y.negative, dividend / y.significand,
                        x.exponent - 64 - y.exponent, dividend % y.significand != 0);
}

// floor(sqrt(n)) digit by digit; remainder receives n - root^2. n must be below 2^126.
inline Wide IntegerSquareRoot(Wide n, Wide& remainder) {
  Wide root = 0;
  Wide bit = Wide{1} << 124;
  while (bit > n) bit >>= 2;
  while (bit != 0) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  remainder = n;
  return root;
}

inline double SquareRoot(double a) {
  if (!IsOrdinary(a) || a < 0) return Unsigned(std::sqrt(a));
  Parts x = Split(a);
  Wide radicand = x.significand;
  if (x.exponent % 2 != 0) {
    radicand <<= 1;
    --x.exponent;
  }
  // Scaling by 2^80 leaves a root of about 60 bits.
  radicand <<= 80;
  Wide remainder = 0;
  const Wide root = IntegerSquareRoot(radicand, remainder);
  return RoundMagnitude(false, root, (x.exponent - 80) / 2, remainder != 0);
}

// Rounds an extended value to the nearest 6-byte value, in one step.
inline double Round(long double v) {
  if (!std::isfinite(v) || v == 0.0L) return Unsigned(static_cast<double>(v));
  int binaryExponent = 0;
  const long double fraction = std::frexp(std::fabs(v), &binaryExponent);  // in [0.5, 1)
  const auto magnitude = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  return RoundMagnitude(v < 0, magnitude, binaryExponent - 64, false);
}

// The next 6-byte value above v.
inline double NextUp(double v) {
  const double infinity = std::numeric_limits<double>::infinity();
  if (std::isnan(v) || v == infinity) return v;
  if (v == -infinity) return -RoundMagnitude(false, kSignificandLimit - 1, kHighestExponent, false);
  if (v == 0.0) return std::ldexp(1.0, -128);
  const Parts x = Split(v);
  if (!x.negative) return RoundMagnitude(false, x.significand + 1, x.exponent, false);
  // A negative power of two steps to the finer spacing of the binade below.
  if (x.significand == kSignificandLimit / 2) {
    return RoundMagnitude(true, kSignificandLimit - 1, x.exponent - 1, false);
  }
  return RoundMagnitude(true, x.significand - 1, x.exponent, false);
}

}  // namespace gyro::reference
