#pragma once
// Registers the linked driver and fonts and starts graphics mode. A failure is reported on
// the text screen and ends the program with exit code 1.
#include "platform/platform.h"

namespace gyro {

void StartGraphics(Platform& platform);

}  // namespace gyro
