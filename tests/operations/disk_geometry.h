#pragma once
// Plane hyperbolic geometry in the disk in closed form, with long double complex numbers and
// none of the program's own constructions, to check what the groups build against.
#include <cmath>
#include <complex>
#include <utility>

#include "disk_isometries.h"
#include "hypmath/build_types.h"

namespace gyro::disk {

using C = std::complex<long double>;

inline C Of(ExtComplex z) {
  return {static_cast<long double>(ReOf(z)), static_cast<long double>(ImOf(z))};
}

// The isometry that takes p to the centre, and the distance, from the shared reference.
inline constexpr auto& MoveToCentre = ToCentre;
inline constexpr auto& Distance = HyperbolicDistance;

// The geodesic with ideal ends a and b.
struct Geodesic {
  C a, b;
};

// A point inside the disk is on the geodesic when, seen from it, the two ends lie opposite.
inline long double OffGeodesic(C p, Geodesic g) {
  return std::abs(MoveToCentre(p, g.a) + MoveToCentre(p, g.b));
}

// Two geodesics meet at right angles exactly when their ends are harmonic: cross ratio -1.
inline long double OffPerpendicular(Geodesic g, Geodesic h) {
  const C ratio = ((h.a - g.a) * (h.b - g.b)) / ((h.a - g.b) * (h.b - g.a));
  return std::abs(ratio + 1.0L);
}

// The reflection in the geodesic: the inversion in its circle, which is orthogonal to the
// boundary, or the mirror in a diameter.
inline C Reflect(C z, Geodesic g) {
  if (std::abs(g.a + g.b) < 1e-9L) return g.a * g.a * std::conj(z);
  const C centre = 2.0L * g.a * g.b / (g.a + g.b);  // where the tangents at the ends meet
  return centre + std::norm(centre - g.a) / std::conj(z - centre);
}

// How far the pair {p, q} is from the pair {r, s}, taken in the better of the two orders.
inline long double PairApart(C p, C q, C r, C s) {
  return std::min(std::abs(p - r) + std::abs(q - s), std::abs(p - s) + std::abs(q - r));
}

// The smaller of the distances from z to a and to b.
inline long double NearerOf(C z, C a, C b) { return std::min(std::abs(z - a), std::abs(z - b)); }

}  // namespace gyro::disk
