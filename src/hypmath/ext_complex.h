#pragma once
// Extended complex numbers: a finite value, the single point at infinity, or undefined.
// Impossible constructions answer infinity or undefined instead of failing, so these two
// values are the error channel of all the geometry.
//
// Invariant: a Finite value always has finite real and imaginary parts. Every finite result
// is built by MakeComplex, which turns a part that is not finite in R (an overflow of the
// 6-byte real, a NaN) into infinity (a part infinite, none NaN) or undefined (a NaN). This
// keeps non-numbers off the screen and out of drawing files.
//
// An undefined operand always gives undefined. The special values are tested in the fixed
// order of each operation; no tolerance is applied anywhere here.
#include <cstdint>
#include <limits>
#include <type_traits>

#include "hypmath/real_functions.h"

namespace gyro {

enum class ComplexKind : std::uint8_t { Finite, Infinity, Undefined };

template <class R>
struct BasicExtComplex {
  ComplexKind kind = ComplexKind::Finite;
  R re{};  // meaningful only when kind is Finite
  R im{};
};

// The reals without a value, for the queries on the special values below.
template <class R>
R InfiniteReal() {
  return R(std::numeric_limits<long double>::infinity());
}
template <class R>
R NotANumber() {
  return R(std::numeric_limits<long double>::quiet_NaN());
}
template <class R>
bool IsNotANumber(R x) {
  return !(x == x);
}

template <class R>
BasicExtComplex<R> ComplexInfinity() {
  return {ComplexKind::Infinity, R(0), R(0)};
}
template <class R>
BasicExtComplex<R> ComplexUndefined() {
  return {ComplexKind::Undefined, R(0), R(0)};
}

template <class R>
BasicExtComplex<R> MakeComplex(R re, R im) {
  if (IsFinite(re) && IsFinite(im)) return {ComplexKind::Finite, re, im};
  if (IsNotANumber(re) || IsNotANumber(im)) return ComplexUndefined<R>();
  return ComplexInfinity<R>();
}

template <class R>
BasicExtComplex<R> ComplexZero() {
  return MakeComplex(R(0), R(0));
}
template <class R>
BasicExtComplex<R> ComplexOne() {
  return MakeComplex(R(1), R(0));
}
template <class R>
BasicExtComplex<R> ComplexI() {
  return MakeComplex(R(0), R(1));
}

template <class R>
bool IsInfinity(BasicExtComplex<R> z) {
  return z.kind == ComplexKind::Infinity;
}
template <class R>
bool IsUndefined(BasicExtComplex<R> z) {
  return z.kind == ComplexKind::Undefined;
}
template <class R>
bool IsFinite(BasicExtComplex<R> z) {
  return z.kind == ComplexKind::Finite;
}

// 1, 0 or -1; a NaN counts as 0.
template <class R>
int SignOf(R x) {
  if (x > R(0)) return 1;
  if (x < R(0)) return -1;
  return 0;
}

template <class R>
bool IsZero(BasicExtComplex<R> z) {
  return IsFinite(z) && z.re == R(0) && z.im == R(0);
}

template <class R>
bool CEqual(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (p.kind != q.kind) return false;
  if (!IsFinite(p)) return true;
  return p.re == q.re && p.im == q.im;
}

// Infinity has the parts 0; undefined has no parts, so its reals are NaN.
template <class R>
R ReOf(BasicExtComplex<R> z) {
  if (IsUndefined(z)) return NotANumber<R>();
  return IsFinite(z) ? z.re : R(0);
}
template <class R>
R ImOf(BasicExtComplex<R> z) {
  if (IsUndefined(z)) return NotANumber<R>();
  return IsFinite(z) ? z.im : R(0);
}

// No caller asks for the modulus of the special values: infinity gives an infinite real
// (which MakeComplex turns back into infinity) and undefined gives NaN.
template <class R>
R CModSq(BasicExtComplex<R> z) {
  if (IsInfinity(z)) return InfiniteReal<R>();
  if (IsUndefined(z)) return NotANumber<R>();
  return z.re * z.re + z.im * z.im;
}

// In (-pi, pi]. The quadrant is chosen by comparing magnitudes first so that the quotient
// given to the arctangent never exceeds 1 in size. CArg(0) is 0; CArg of infinity is pi/2,
// the angle of an infinitely large imaginary part; undefined gives NaN.
template <class R>
R CArg(BasicExtComplex<R> z) {
  if (IsUndefined(z)) return NotANumber<R>();
  const R halfPi = Pi<R>() / R(2);
  if (IsInfinity(z)) return halfPi;
  if (IsZero(z)) return R(0);
  if (Abs(z.re) >= Abs(z.im)) {
    const R a = ArcTan(z.im / z.re);
    if (z.re >= R(0)) return a;
    return z.im >= R(0) ? a + Pi<R>() : a - Pi<R>();
  }
  const R a = ArcTan(z.re / z.im);
  return z.im > R(0) ? halfPi - a : -halfPi - a;
}

// In [0, 2pi). A tiny negative angle whose sum with 2pi rounds to 2pi is taken as 0, which
// is the same direction and keeps the result inside the range.
template <class R>
R CArgPositive(BasicExtComplex<R> z) {
  const R a = CArg(z);
  if (!(a < R(0))) return a;
  const R twoPi = Pi<R>() * R(2);
  const R positive = a + twoPi;
  return positive >= twoPi ? R(0) : positive;
}

template <class R>
BasicExtComplex<R> CCis(R t) {
  return MakeComplex(Cos(t), Sin(t));
}

template <class R>
BasicExtComplex<R> CAdd(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (IsUndefined(p) || IsUndefined(q)) return ComplexUndefined<R>();
  if (IsInfinity(p) && IsInfinity(q)) return ComplexUndefined<R>();
  if (!IsInfinity(p) && !IsInfinity(q)) return MakeComplex(p.re + q.re, p.im + q.im);
  return ComplexInfinity<R>();
}

template <class R>
BasicExtComplex<R> CSub(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (IsUndefined(p) || IsUndefined(q)) return ComplexUndefined<R>();
  if (IsInfinity(p) && IsInfinity(q)) return ComplexUndefined<R>();
  if (!IsInfinity(p) && !IsInfinity(q)) return MakeComplex(p.re - q.re, p.im - q.im);
  return ComplexInfinity<R>();
}

template <class R>
BasicExtComplex<R> CMul(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (IsUndefined(p) || IsUndefined(q)) return ComplexUndefined<R>();
  if (IsInfinity(p) && IsZero(q)) return ComplexUndefined<R>();
  if (IsInfinity(q) && IsZero(p)) return ComplexUndefined<R>();
  if (IsInfinity(p) || IsInfinity(q)) return ComplexInfinity<R>();
  return MakeComplex(p.re * q.re - p.im * q.im, p.re * q.im + p.im * q.re);
}

// The scale factor is deduced from z, so that CScale(-1, z) reads naturally. A factor that
// is not finite acts as infinity would (NaN: undefined).
template <class R>
BasicExtComplex<R> CScale(std::type_identity_t<R> s, BasicExtComplex<R> z) {
  if (IsUndefined(z) || IsNotANumber(s)) return ComplexUndefined<R>();
  if (s == R(0) && IsInfinity(z)) return ComplexUndefined<R>();
  if (IsInfinity(z)) return ComplexInfinity<R>();
  if (!IsFinite(s)) return IsZero(z) ? ComplexUndefined<R>() : ComplexInfinity<R>();
  return MakeComplex(s * z.re, s * z.im);
}

template <class R>
BasicExtComplex<R> CTimesI(BasicExtComplex<R> z) {
  if (!IsFinite(z)) return z;
  return MakeComplex(-z.im, z.re);
}

template <class R>
BasicExtComplex<R> CConj(BasicExtComplex<R> z) {
  if (!IsFinite(z)) return z;
  return MakeComplex(z.re, -z.im);
}

template <class R>
BasicExtComplex<R> CRecip(BasicExtComplex<R> z) {
  if (IsUndefined(z)) return z;
  if (IsInfinity(z)) return ComplexZero<R>();
  if (IsZero(z)) return ComplexInfinity<R>();
  const R t = z.re * z.re + z.im * z.im;
  return MakeComplex(z.re / t, -(z.im / t));
}

template <class R>
BasicExtComplex<R> CDiv(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (IsUndefined(p) || IsUndefined(q)) return ComplexUndefined<R>();
  if (IsInfinity(p) && IsInfinity(q)) return ComplexUndefined<R>();
  if (IsZero(p) && IsZero(q)) return ComplexUndefined<R>();
  if (IsInfinity(p) || IsZero(q)) return ComplexInfinity<R>();
  if (IsInfinity(q)) return ComplexZero<R>();
  const R t = q.re * q.re + q.im * q.im;
  return MakeComplex((p.re * q.re + p.im * q.im) / t, (p.im * q.re - p.re * q.im) / t);
}

}  // namespace gyro
