/*
 * Reduces the angle, converts from polar form, then keeps the point inside the disk.
 */
#include "display/polar_point.h"

#include <cmath>

#include "hypmath/hyperbolic_measures.h"

namespace gyro {

Real ReducedDegrees(Real degrees) {
  const long double value = static_cast<long double>(degrees);
  if (!std::isfinite(value)) return degrees;
  // The sign is kept: -450 gives -90.
  return Real(std::fmod(value, 360.0L));
}

ExtComplex PointStrictlyInside(Real radius, Real theta) {
  return KeptInsideDisk(PointFromPolar(radius, ReducedDegrees(theta)));
}

}  // namespace gyro
