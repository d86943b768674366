#pragma once
// The POLAR box in the top right corner: the hyperbolic polar coordinates (R, Θ) of the
// pointer, refreshed whenever the pointer moves well inside the disk.
#include "shell/shell_state.h"

namespace gyro {

void DrawPolarBox(Shell& shell);
// Once per pass of every waiting loop. Leaves dark grey as the current colour.
void UpdatePolarReadout(Shell& shell);

}  // namespace gyro
