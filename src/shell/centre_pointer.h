#pragma once
#include "shell/shell_state.h"

namespace gyro {

// Puts the mouse pointer on the centre of the disk, so that a text entry that follows
// does not end at once because the pointer is outside the disk.
void CentrePointer(Shell& shell);

}  // namespace gyro
