#pragma once
// The drawing named on the command line, loaded once the working screen is up as the LOAD
// item loads it: a file that cannot be read is reported in the message box until a key or a
// click, and the figure stays as it was (empty). Either way the message box then asks for
// an operation, as after leaving FILE OPTIONS.
#include <string>

#include "shell/shell_state.h"

namespace gyro {

void LoadDrawingAtStart(Shell& shell, const std::string& drawing);

}  // namespace gyro
