#pragma once
// The one-line text entry below the message box. The buffer belongs to the caller and keeps
// what was typed however the entry ends, so an entry left by moving the pointer out of the
// disk goes on after the same characters when it is started again.
#include <string>

#include "shell/shell_state.h"

namespace gyro {

enum EnterTextResult : int { kPointerLeftDisk = 0, kEndedWithEnter = 1, kEndedWithEsc = 2 };

// Up to 20 characters, letters in capitals. Keys without a character (0 and a scan code)
// are dropped whole: they would put an invisible byte into a name.
int EnterText(Shell& shell, std::string& buffer);
// Empties the buffer and repaints the entry strip.
void ClearEntry(Shell& shell, std::string& buffer);
// Fills the entry strip with solid blue and leaves white as the current colour.
void ClearEntryStrip(Shell& shell);

}  // namespace gyro
