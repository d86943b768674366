#pragma once
// Giving a circle its radius with the mouse: the radius follows the pointer.
#include "objects/circle_object.h"
#include "shell/shell_state.h"

namespace gyro {

// The circle's radius becomes the hyperbolic distance from the centre c to the pointer, over
// and over, until the left button is pressed (releasing it does nothing) or the pointer
// comes 0.99 or more from the centre of the disk; the radius is then that of the last place
// inside. Each round updates the POLAR readout, and the circle is redrawn as it changes.
void PullCircleRadius(Shell& shell, CircleObject& circle, ExtComplex c);

}  // namespace gyro
