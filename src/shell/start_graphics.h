#pragma once
// Registers the linked driver and fonts and starts graphics mode. A failure is reported on
// the text screen and ends the program: exit code 1 when a registration fails, 0 when
// graphics mode cannot be started.
#include "platform/platform.h"

namespace gyro {

void StartGraphics(Platform& platform);

}  // namespace gyro
