#pragma once
// Hyperbolic measures of the disk model with curvature -1: polar coordinates (R, theta in
// degrees), distances, and the conversions between a distance d, e^d and tanh(d/2).
#include <initializer_list>

#include "hypmath/conformal_factors.h"
#include "hypmath/disk_isometries.h"

namespace gyro {

template <class R>
R ExpFromTanhHalf(R x) {
  return (x + R(1)) / (R(1) - x);
}

template <class R>
R TanhHalfFromExp(R x) {
  return (x - R(1)) / (x + R(1));
}

// 1 - tanh^2(r/2) = 4 e^r / (1 + e^r)^2 from x = e^r, without taking it as 1 - t^2: for a
// large radius t rounds to 1 and the difference to nothing. Symmetric in x and 1/x, which
// keeps (1 + x)^2 in range.
template <class R>
R SechHalfSqFromExp(R x) {
  const R e = x > R(1) ? R(1) / x : x;
  return R(4) * e / ((R(1) + e) * (R(1) + e));
}

// In [0, 360); a tiny negative angle whose sum with 360 rounds to 360 is taken as 0.
template <class R>
R PolarTheta(BasicExtComplex<R> z) {
  if (IsZero(z)) return R(0);
  const R theta = CArg(z) * R(180) / Pi<R>();
  if (!(theta < R(0))) return theta;
  const R positive = theta + R(360);
  return positive >= R(360) ? R(0) : positive;
}

template <class R>
R PolarRadius(BasicExtComplex<R> z) {
  const R r = Sqrt(CModSq(z));
  return Ln((R(1) + r) / (R(1) - r));
}

// tanh(radius/2). Near the centre this is (e^R - 1)/(e^R + 1); farther out it is taken as
// 1 - 2e/(1 + e) with e = e^-|R|, which never overflows (e^R itself leaves the range of the
// 6-byte real beyond R = 88) and rounds just below 1 for as long as the real type can hold
// a value there, so that the point stays strictly inside the disk as far as possible.
template <class R>
R TanhHalfOfRadius(R radius) {
  if (Abs(radius) < R(1)) return TanhHalfFromExp(Exp(radius));
  const R e = Exp(-Abs(radius));
  const R s = R(1) - R(2) * e / (R(1) + e);
  return radius < R(0) ? -s : s;
}

// Inside the disk up to R of about 29 (6-byte real) or 45 (extended real); beyond, on the
// unit circle; never undefined for a finite radius.
template <class R>
BasicExtComplex<R> PointFromPolar(R radius, std::type_identity_t<R> theta) {
  const R s = TanhHalfOfRadius(radius);
  const R t = theta * Pi<R>() / R(180);
  return CScale(s, CCis(t));
}

// 0 when either end is infinity or undefined.
template <class R>
R EuclidDistance(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (!IsFinite(p) || !IsFinite(q)) return R(0);
  return Sqrt(CModSq(CSub(p, q)));
}

// |1 - conj(p) q| + |p - q|: e^d(p, q) is its square over (1 - |p|^2)(1 - |q|^2), a form
// without the cancellations of 1 - conj(p) q and of 1 - tanh(d/2) far from the centre.
template <class R>
R DistanceNumerator(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  return Sqrt(CModSq(OneMinusConjProduct(p, q))) + Sqrt(CModSq(CSub(p, q)));
}

// d(p, q) = 2 ln(|1 - conj(p) q| + |p - q|) - ln(1 - |p|^2) - ln(1 - |q|^2), or 0 when a
// point is infinity or undefined; a point, or an ideal point, is at 0 from itself.
template <class R>
R HypDistance(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (!IsFinite(p) || !IsFinite(q) || CEqual(p, q)) return R(0);
  return R(2) * Ln(DistanceNumerator(p, q)) - Ln(OneMinusModSq(p)) - Ln(OneMinusModSq(q));
}

// e^d(p, q), or 0 when a point is infinity or undefined.
template <class R>
R ExpHypDistance(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (!IsFinite(p) || !IsFinite(q)) return R(0);
  if (CEqual(p, q)) return R(1);
  const R n = DistanceNumerator(p, q);
  return (n / OneMinusModSq(p)) * (n / OneMinusModSq(q));
}

// The ideal point in the direction of z; undefined for 0.
template <class R>
BasicExtComplex<R> UnitDirection(BasicExtComplex<R> z) {
  return CScale(R(1) / Sqrt(CModSq(z)), z);
}

// Strictly inside the unit circle, and strictly inside radius 0.99 (0.99 itself is outside).
template <class R>
bool InsideUnitDisk(BasicExtComplex<R> z) {
  return Sqrt(CModSq(z)) < R(1);
}
template <class R>
bool WellInside(BasicExtComplex<R> z) {
  return Sqrt(CModSq(z)) < R(0.99L);
}

// z itself when it lies strictly inside the disk; otherwise the point in its direction
// farthest out that the real type still holds strictly inside, for a place that rounding has
// put on or beyond the rim, where it would be infinitely far from everything. Infinity and
// undefined stay as they are.
template <class R>
BasicExtComplex<R> KeptInsideDisk(BasicExtComplex<R> z) {
  if (!IsFinite(z) || InsideUnitDisk(z)) return z;
  // A few units in the last place are enough for any rounding of a point of the rim; from
  // farther out, from the rim in its direction.
  constexpr int kSteps = 64;
  for (const BasicExtComplex<R> from : {z, UnitDirection(z)}) {
    R scale = R(1);
    BasicExtComplex<R> inside = from;
    for (int step = 0; step < kSteps && IsFinite(inside) && !InsideUnitDisk(inside); ++step) {
      scale = NextDown(scale);
      inside = CScale(scale, from);
    }
    if (IsFinite(inside) && InsideUnitDisk(inside)) return inside;
  }
  return ComplexUndefined<R>();
}

}  // namespace gyro
