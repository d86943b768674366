#pragma once
// The disk drawn again from nothing and the figure on it, as if the figure had been built
// that way: what an undo or redo shows, whatever erasing left before.
#include "shell/shell_state.h"

namespace gyro {

// The disk's square (the blue around the disk too, where erasing near the rim may have left
// black) is painted as the working screen starts, then every object is shown.
void DrawFigureAfresh(Shell& shell);

}  // namespace gyro
