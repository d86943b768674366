#pragma once
// Loading a drawing file into the shell's drawing, added to what is there.
#include <string_view>

#include "shell/shell_state.h"

namespace gyro {

// The name as typed: ".GYR" is added when it has no ".", and the file is matched without
// regard to case. A missing file shows "File DOES NOT EXIST. Please check name. (Press a
// key)"; a file that cannot be opened or read, or is not a regular file, shows that it was
// not loaded, with its name and the reason. Either waits for a key or a click and answers
// false (the objects read before a read error stay). Otherwise shows "LOADING . . . ." and
// answers true; when blocks of the file could not be built, it first says how many objects
// were loaded of how many, and waits for a key or a click.
bool LoadDrawing(Shell& shell, std::string_view typedName);

}  // namespace gyro
