#pragma once
// Where an ideal point goes: on the boundary circle, in the direction of a click seen from the
// centre of the disk, or at a typed angle.
#include <optional>

#include "hypmath/build_types.h"
#include "hypmath/hyperbolic_measures.h"
#include "display/polar_point.h"

namespace gyro {

// None for the centre itself, which has no direction.
inline std::optional<ExtComplex> IdealPointDirection(ExtComplex click) {
  if (!IsFinite(click) || IsZero(click)) return std::nullopt;
  const ExtComplex direction = UnitDirection(click);
  if (!IsFinite(direction)) return std::nullopt;
  return direction;
}

// The ideal point at the angle, in degrees counter-clockwise from the positive real axis.
inline ExtComplex IdealPointAtAngle(Real degrees) {
  return UnitDirection(CCis(ReducedDegrees(degrees) * Pi<Real>() / Real(180)));
}

}  // namespace gyro
