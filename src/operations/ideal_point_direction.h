#pragma once
// Where a click puts an ideal point: on the boundary circle, in the click's direction seen
// from the centre of the disk.
#include <optional>

#include "hypmath/build_types.h"
#include "hypmath/hyperbolic_measures.h"

namespace gyro {

// None for the centre itself, which has no direction.
inline std::optional<ExtComplex> IdealPointDirection(ExtComplex click) {
  if (!IsFinite(click) || IsZero(click)) return std::nullopt;
  const ExtComplex direction = UnitDirection(click);
  if (!IsFinite(direction)) return std::nullopt;
  return direction;
}

}  // namespace gyro
