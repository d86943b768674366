#pragma once
#include "shell/shell_state.h"

namespace gyro {

// Lets the user stretch a light grey geodesic segment from z0 to the pointer until the left
// button is pressed. z is the end: the last place where the pointer was well inside the
// disk. The segment is gone afterwards. False when Esc ended it.
bool RubberBand(Shell& shell, ExtComplex z0, ExtComplex& z);

}  // namespace gyro
