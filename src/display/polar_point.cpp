#include "display/polar_point.h"

#include <cmath>
#include <limits>

#include "hypmath/hyperbolic_measures.h"

namespace gyro {
namespace {

[[maybe_unused]] long double NextBelow(long double x) {
  return std::nextafter(x, -std::numeric_limits<long double>::infinity());
}
[[maybe_unused]] Real6 NextBelow(Real6 x) { return x.NextDown(); }

// Enough for any rounding of the modulus of a point on the unit circle.
constexpr int kMaxSteps = 64;

}  // namespace

Real ReducedDegrees(Real degrees) {
  const long double value = static_cast<long double>(degrees);
  if (!std::isfinite(value)) return degrees;
  return Real(std::fmod(value, 360.0L));
}

ExtComplex PointStrictlyInside(Real radius, Real theta) {
  const ExtComplex z = PointFromPolar(radius, ReducedDegrees(theta));
  if (!IsFinite(z) || InsideUnitDisk(z)) return z;
  Real scale = Real(1);
  ExtComplex inside = z;
  for (int step = 0; step < kMaxSteps && !InsideUnitDisk(inside); ++step) {
    scale = NextBelow(scale);
    inside = CScale(scale, z);
  }
  return inside;
}

}  // namespace gyro
