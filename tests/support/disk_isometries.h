#pragma once
// The isometries of the disk that the transformations make, worked out in long double
// complex numbers independently of the program, to check its places against.
#include <cmath>
#include <complex>

namespace gyro {

using Complex = std::complex<long double>;

// z -> (z - a)/(1 - conj(a) z): a to the centre.
inline Complex ToCentre(Complex a, Complex z) { return (z - a) / (1.0L - std::conj(a) * z); }
// Its inverse: the centre to a.
inline Complex FromCentre(Complex a, Complex z) { return (z + a) / (1.0L + std::conj(a) * z); }

// The translation along the line through o and e that takes o to e.
inline Complex TranslatedAlong(Complex o, Complex e, Complex z) {
  return FromCentre(o, FromCentre(ToCentre(o, e), ToCentre(o, z)));
}
inline Complex RotatedAbout(Complex c, long double degrees, Complex z) {
  const long double t = degrees * 3.141592653589793238462643383279502884L / 180.0L;
  return FromCentre(c, std::polar(1.0L, t) * ToCentre(c, z));
}
// The reflection in the line through p and q: the inversion in the circle that carries it,
// the circle through p, q and 1/conj(p), which meets the unit circle at right angles.
inline Complex ReflectedIn(Complex p, Complex q, Complex z) {
  const Complex r = 1.0L / std::conj(p);
  const Complex a = q - r, b = r - p, c = p - q;
  const Complex centre = (std::norm(p) * a + std::norm(q) * b + std::norm(r) * c) /
                         (std::conj(p) * a + std::conj(q) * b + std::conj(r) * c);
  return centre + std::norm(p - centre) / std::conj(z - centre);
}
inline long double HyperbolicDistance(Complex p, Complex q) {
  return std::acosh(1.0L +
                    2.0L * std::norm(p - q) / ((1.0L - std::norm(p)) * (1.0L - std::norm(q))));
}

}  // namespace gyro
