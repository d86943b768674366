#pragma once
// The wait of the title page, the exit pages and the file messages: a fresh keystroke or a
// fresh press of the left or right button. Keys typed earlier and a button already held
// do not count. The pending-key latch is not touched.
#include "display/display.h"

namespace gyro {

void WaitForKeyOrClick(Display& display);

}  // namespace gyro
