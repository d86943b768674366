#pragma once
// An independent reference for the geometry far from the centre: the same constructions
// written with Mobius maps instead of generators, in 113-bit quadruple precision, on the exact
// values of the build's positions. Nothing here shares code with the program.
#include <quadmath.h>

#include "hypmath/build_types.h"

namespace gyro::quad {

using Q = __float128;

struct QC {
  Q re = 0, im = 0;
};

inline QC operator+(QC a, QC b) { return {a.re + b.re, a.im + b.im}; }
inline QC operator-(QC a, QC b) { return {a.re - b.re, a.im - b.im}; }
inline QC operator-(QC a) { return {-a.re, -a.im}; }
inline QC operator*(QC a, QC b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
inline QC operator*(Q s, QC a) { return {s * a.re, s * a.im}; }
inline QC Conj(QC a) { return {a.re, -a.im}; }
inline Q ModSq(QC a) { return a.re * a.re + a.im * a.im; }
inline Q Mod(QC a) { return sqrtq(ModSq(a)); }
inline QC operator/(QC a, QC b) { return (1 / ModSq(b)) * (a * Conj(b)); }

inline QC ToQuad(ExtComplex z) {
  return {static_cast<long double>(ReOf(z)), static_cast<long double>(ImOf(z))};
}

inline Q OneMinusModSq(QC z) { return 1 - ModSq(z); }
inline QC One() { return {1, 0}; }

// The disk translation taking 0 to a.
inline QC Translate(QC a, QC z) { return (z + a) / (One() + Conj(a) * z); }

// sinh(d/2) = |p - q| / sqrt((1 - |p|^2)(1 - |q|^2)).
inline Q Distance(QC p, QC q) {
  return 2 * asinhq(Mod(p - q) / sqrtq(OneMinusModSq(p) * OneMinusModSq(q)));
}

// Move p to 0, halve the way to q there (tanh(d/4) = s / (1 + sqrt(1 - s^2))), move back.
inline QC Midpoint(QC p, QC q) {
  const QC w = Translate(-p, q);
  const Q rest = OneMinusModSq(p) * OneMinusModSq(q) / ModSq(One() - Conj(p) * q);  // 1 - |w|^2
  return Translate(p, (1 / (1 + sqrtq(rest))) * w);
}

struct Ends {
  QC first, second;
};

// The end of the line from p through q that lies beyond p: seen from p the line is the
// diameter through q's image w, and the end is -w/|w| moved back. Taken from the far point
// instead, that end would lose the square of 1 - |p|^2 even in quadruple precision.
inline QC EndBeyond(QC p, QC q) {
  const QC w = Translate(-p, q);
  return Translate(p, (-1 / Mod(w)) * w);
}

inline Ends LineThrough(QC p, QC q) { return {EndBeyond(p, q), EndBeyond(q, p)}; }

// The distance from z to the line with ideal ends a and b: seen from z the ends are f and g,
// and with sin t = |f - g|/2, cos t = |f + g|/2, sinh^2(d/2) = cos^2 t / (2 sin t (1 + sin t)).
inline Q DistanceToLine(QC z, Ends line) {
  const QC f = Translate(-z, line.first);
  const QC g = Translate(-z, line.second);
  const Q s = Mod(f - g) / 2;
  const Q c = Mod(f + g) / 2;
  return 2 * asinhq(sqrtq(c * c / (2 * s * (1 + s))));
}

// How far the line is from being the perpendicular of the line through p at p itself towards
// q: its distance from p plus the sine of its angle away from the perpendicular there.
inline Q PerpendicularDefect(Ends line, QC p, QC q) {
  const QC f1 = Translate(-p, line.first);
  const QC f2 = Translate(-p, line.second);
  const QC w = Translate(-p, q);
  const QC chord = f2 - f1;
  return DistanceToLine(p, line) + fabsq((chord * Conj(w)).re) / (Mod(chord) * Mod(w));
}

// The foot of the perpendicular from z, inside the disk or on its rim, to the line: with the
// line's point nearest the centre, (a + b) / (2 + |a - b|), moved to 0 and the line turned onto
// the real axis, the perpendicular through z' = x + iy is the circle about the point
// c = (1 + |z'|^2) / 2x of the axis that meets the unit circle at right angles, and the foot
// is c - sqrt(c^2 - 1) = 2x / (1 + |z'|^2 + |1 - z'| |1 + z'|).
inline QC FootOfPerpendicular(QC z, Ends line) {
  const QC middle = (1 / (2 + Mod(line.first - line.second))) * (line.first + line.second);
  const QC end = Translate(-middle, line.second);
  const QC turn = (1 / Mod(end)) * Conj(end);
  const QC w = turn * Translate(-middle, z);
  const Q foot = 2 * w.re / (1 + ModSq(w) + Mod(One() - w) * Mod(One() + w));
  return Translate(middle, Conj(turn) * QC{foot, 0});
}

}  // namespace gyro::quad
