#pragma once
// The two pages shown before the program ends, each closed by a key or a click. They also
// serve the path without a mouse driver, where they never reach the driver.
#include "display/display.h"

namespace gyro {

void ShowExitScreens(Display& display);

}  // namespace gyro
