#pragma once
#include "shell/shell_state.h"

namespace gyro {

enum PlotClickResult : int { kPlotClicked = 1, kPlotEscaped = 2, kPlotNothing = 3 };

// One poll of a plotting click. Clicked: position is where the left button was released,
// inside the disk. Escaped: Esc was pending with the pointer inside the disk. Otherwise
// nothing; with the pointer outside the disk the position is left as it was.
int PollPlotClick(Shell& shell, ExtComplex& position);

}  // namespace gyro
