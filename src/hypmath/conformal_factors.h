#pragma once
// 1 - |p|^2 and 1 - conj(p) q, the factors by which the disk's metric grows towards the rim,
// taken from the positions themselves. Far from the centre every construction divides by
// them, and written out in the real type they lose their leading digits to cancellation
// (1 - |p|^2 of a 6-byte point at radius 14 keeps about six); carried in the widest real and
// rounded once they are as good as the positions they come from.
#include "hypmath/ext_complex.h"

namespace gyro {

template <class R>
long double Widened(R x) {
  return static_cast<long double>(x);
}

// NaN for infinity and undefined.
template <class R>
R OneMinusModSq(BasicExtComplex<R> p) {
  if (!IsFinite(p)) return NotANumber<R>();
  const long double x = Widened(p.re);
  const long double y = Widened(p.im);
  return R(1.0L - x * x - y * y);
}

// As (1 - |p|^2) + conj(p) (p - q): no cancellation when p and q are close together near
// the rim, where 1 - conj(p) q is small.
template <class R>
BasicExtComplex<R> OneMinusConjProduct(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (!IsFinite(p) || !IsFinite(q)) return ComplexUndefined<R>();
  const long double px = Widened(p.re);
  const long double py = Widened(p.im);
  const long double dx = px - Widened(q.re);
  const long double dy = py - Widened(q.im);
  const long double k = 1.0L - px * px - py * py;
  return MakeComplex(R(k + px * dx + py * dy), R(px * dy - py * dx));
}

}  // namespace gyro
