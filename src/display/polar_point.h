#pragma once
// Positions from typed or stored polar coordinates, kept inside the disk and in range.
#include "hypmath/build_types.h"

namespace gyro {

// The point at hyperbolic distance radius from the centre in the direction theta (degrees).
// So far out that tanh(radius/2) rounds to 1 in the real type, it is the point in that
// direction farthest out that the type still holds strictly inside the disk: a point on the
// rim would be infinitely far from everything.
ExtComplex PointStrictlyInside(Real radius, Real theta);

// The angle in degrees less whole turns, exactly, so that converting a huge typed angle to
// radians cannot leave the range of the real type.
Real ReducedDegrees(Real degrees);

}  // namespace gyro
