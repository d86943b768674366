#pragma once
// The whole program, from its entry to its end, on the platform it is given; answers the
// exit code. The window programs and the replay tools all run this.
#include <functional>
#include <string>

#include "platform/platform.h"

namespace gyro {

struct Shell;

// What the command line asks of a run.
struct ProgramStart {
  bool showTitlePage = true;
  std::string drawing;  // loaded once the working screen is up; none when empty
};

int RunGyrographProgram(Platform& platform, const ProgramStart& start = {});
// As above; shellReady sees the program's record once the entry has wired it up, before
// anything runs, so that tests can look at the figure the user builds.
int RunGyrographProgram(Platform& platform, const std::function<void(Shell&)>& shellReady,
                        const ProgramStart& start = {});

}  // namespace gyro
