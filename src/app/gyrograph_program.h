#pragma once
// The whole program, from its entry to its end, on the platform it is given; answers the
// exit code. The window programs and the replay tools all run this.
#include "platform/platform.h"

namespace gyro {

int RunGyrographProgram(Platform& platform);

}  // namespace gyro
