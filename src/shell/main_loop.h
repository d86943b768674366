#pragma once
#include "shell/shell_state.h"

namespace gyro {

// Passes until the quit confirmation is answered "Yes": the POLAR readout, the main-menu
// poll while no group is active, the dispatcher and the object check, with no pause.
void MainLoop(Shell& shell);

}  // namespace gyro
