#pragma once
// The two pages shown before the program ends, each closed by a key or a click. They also
// serve the path without a mouse driver, where they never reach the driver.
#include <array>

#include "display/display.h"

namespace gyro {

// Where the first page sends questions and problems: to a section of the README.
const std::array<const char*, 5>& ExitPageContactLines();

void ShowExitScreens(Display& display);

}  // namespace gyro
