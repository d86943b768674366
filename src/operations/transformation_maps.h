#pragma once
// The isometries that the TRANSFORMATIONS items build from the points the user gives: the
// translation along the line through two points, one step of the gradual translation, and
// the number of steps of a gradual rotation.
#include <cstdint>

#include "hypmath/build_types.h"

namespace gyro {

// The hyperbolic translation along the line through o and e that takes o to e: o is moved to
// the centre, the centre slid to where e went, and o moved back.
Transformation TranslationAlong(ExtComplex o, ExtComplex e);

// One of n equal steps of TranslationAlong(o, e). With o = e there is no line to move along
// and the step holds no matrix.
Transformation GradualTranslationStep(ExtComplex o, ExtComplex e, int n);

// 10 * trunc(theta / 90) + 30, with |theta| in place of theta from -270 degrees down, so that
// every turn has a positive count that grows with its size; at most the 16-bit largest count.
std::int16_t GradualRotationStepCount(Real theta);

}  // namespace gyro
