#pragma once
// Saving the shell's drawing under a complete file name (with its extension). The file
// matched without regard to case is replaced, or a new one is made with the name as typed;
// a file of that name is replaced only by a completely written drawing.
#include <string_view>

#include "files/replacing_file_write.h"
#include "shell/shell_state.h"

namespace gyro {

// Shows "SAVING . . . ."; when the drawing cannot be saved, the message box says so with
// the file name and the reason, and the answer carries the reason. The object list must not
// be empty.
FileWriteResult SaveDrawing(Shell& shell, std::string_view fileName);

}  // namespace gyro
