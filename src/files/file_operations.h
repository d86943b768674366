#pragma once
// Operation group 9, "FILE OPTIONS": saving the drawing under a typed name, or loading one.
// It runs its own loop without the object check, so objects can neither be dragged nor
// described while it is open, and ends after one save or load, on Esc, "EXIT" or Q.
#include "display/menu.h"
#include "shell/shell_state.h"

namespace gyro {

void FileOperations(Shell& shell, Menu& menu);

}  // namespace gyro
