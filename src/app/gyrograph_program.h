#pragma once
// The whole program, from its entry to its end, on the platform it is given; answers the
// exit code. The window programs and the replay tools all run this.
#include <string>

#include "platform/platform.h"

namespace gyro {

// What the command line asks of a run.
struct ProgramStart {
  bool showTitlePage = true;
  std::string drawing;  // loaded once the working screen is up; none when empty
};

int RunGyrographProgram(Platform& platform, const ProgramStart& start = {});

}  // namespace gyro
