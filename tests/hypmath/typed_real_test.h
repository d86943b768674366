#pragma once
// What the hypmath tests share: the two real types, a tolerance for each, readable failure
// messages, comparisons of complex values, point generators, and seeded random points of
// the disk.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "hypmath/cmatrix.h"
#include "hypmath/ext_complex.h"
#include "hypmath/generators.h"

namespace gyro::hypmath_test {

template <class R>
long double ToLong(R x) {
  return static_cast<long double>(x);
}

// The generator of a point, under the short name the constructions are written with.
template <class R>
BasicCMatrix<R> PG(BasicExtComplex<R> p) {
  return PointGenerator(p);
}

}  // namespace gyro::hypmath_test

namespace gyro {

// Failure messages show reals and complex values as numbers.
inline void PrintTo(Real6 x, std::ostream* out) { *out << static_cast<double>(x); }

template <class R>
void PrintTo(const BasicExtComplex<R>& z, std::ostream* out) {
  out->precision(std::is_same_v<R, Real6> ? 13 : 20);
  if (IsInfinity(z)) {
    *out << "inf";
  } else if (IsUndefined(z)) {
    *out << "undef";
  } else {
    *out << hypmath_test::ToLong(z.re) << (z.im < R(0) ? " - " : " + ")
         << std::fabs(hypmath_test::ToLong(z.im)) << "i";
  }
}

}  // namespace gyro

namespace gyro::hypmath_test {

using RealTypes = ::testing::Types<Real6, long double>;

// Relative tolerance of a short chain of operations: about a thousand units in the last place.
template <class R>
R Tolerance() {
  if constexpr (std::is_same_v<R, Real6>) return R(1e-9);
  return R(1e-15L);
}

template <class R>
R NextUp(R x) {
  if constexpr (std::is_same_v<R, Real6>) {
    return x.NextUp();
  } else {
    return std::nextafter(x, std::numeric_limits<long double>::infinity());
  }
}

template <class R>
R Largest() {
  if constexpr (std::is_same_v<R, Real6>) {
    return Real6::Largest();
  } else {
    return std::numeric_limits<long double>::max();
  }
}

template <class R>
BasicExtComplex<R> C(double re, double im = 0.0) {
  return MakeComplex(R(re), R(im));
}

// The same kind, and for finite values parts within tolerance * (1 + the larger modulus).
template <class R>
::testing::AssertionResult ComplexNear(BasicExtComplex<R> actual, BasicExtComplex<R> expected,
                                       R tolerance = Tolerance<R>()) {
  ::testing::Message wrong;
  wrong << "actual " << ::testing::PrintToString(actual) << ", expected "
        << ::testing::PrintToString(expected);
  if (actual.kind != expected.kind) return ::testing::AssertionFailure() << wrong;
  if (!IsFinite(actual)) return ::testing::AssertionSuccess();
  const long double scale =
      1 + std::fmax(std::sqrt(ToLong(CModSq(actual))), std::sqrt(ToLong(CModSq(expected))));
  const long double limit = ToLong(tolerance) * scale;
  if (std::fabs(ToLong(actual.re) - ToLong(expected.re)) > limit ||
      std::fabs(ToLong(actual.im) - ToLong(expected.im)) > limit) {
    return ::testing::AssertionFailure() << wrong;
  }
  return ::testing::AssertionSuccess();
}

template <class R>
::testing::AssertionResult RealNear(R actual, R expected, R tolerance = Tolerance<R>()) {
  const long double limit =
      ToLong(tolerance) * (1 + std::fmax(std::fabs(ToLong(actual)), std::fabs(ToLong(expected))));
  if (std::fabs(ToLong(actual) - ToLong(expected)) <= limit) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "actual " << ToLong(actual) << ", expected "
                                       << ToLong(expected) << " (limit " << limit << ")";
}

template <class R>
::testing::AssertionResult MatrixNear(const BasicCMatrix<R>& actual,
                                      const BasicCMatrix<R>& expected) {
  if (!IsValid(actual) || !IsValid(expected)) {
    if (IsValid(actual) == IsValid(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "one of the matrices is no matrix";
  }
  const BasicExtComplex<R> a[] = {actual.a, actual.b, actual.c, actual.d};
  const BasicExtComplex<R> e[] = {expected.a, expected.b, expected.c, expected.d};
  for (int k = 0; k < 4; ++k) {
    ::testing::AssertionResult entry = ComplexNear(a[k], e[k]);
    if (!entry) return entry << " (entry " << "abcd"[k] << ")";
  }
  return ::testing::AssertionSuccess();
}

// Points spread evenly over the disk of radius 0.95, always the same ones.
template <class R>
std::vector<BasicExtComplex<R>> RandomDiskPoints(int count, unsigned seed = 20240611) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<BasicExtComplex<R>> points;
  for (int k = 0; k < count; ++k) {
    const double r = 0.95 * std::sqrt(unit(generator));
    const double t = 2 * 3.14159265358979323846 * unit(generator);
    points.push_back(MakeComplex(R(r * std::cos(t)), R(r * std::sin(t))));
  }
  return points;
}

// Angles in radians, always the same ones.
inline std::vector<double> RandomAngles(int count, unsigned seed = 7) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> turn(-3.14159265358979323846, 3.14159265358979323846);
  std::vector<double> angles;
  for (int k = 0; k < count; ++k) angles.push_back(turn(generator));
  return angles;
}

}  // namespace gyro::hypmath_test
