#pragma once
#include "shell/shell_state.h"

namespace gyro {

// After the question in the message box, one key straight from the keyboard: Y (or y)
// erases every object, redraws the disk, frees every object and every name, and sets the
// information panel's distance line back to "No Distance"; any other key changes nothing.
void DestroyEverything(Shell& shell);

}  // namespace gyro
