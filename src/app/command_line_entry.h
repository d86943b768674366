#pragma once
// What the window programs do with their command line: help, version and mistakes are
// answered here, --export writes its picture with no window, and otherwise runInWindow runs
// the program. Answers the exit code.
#include <functional>

#include "app/gyrograph_program.h"

namespace gyro {

int RunCommandLine(int argc, char** argv,
                   const std::function<int(const ProgramOptions&)>& runInWindow);

}  // namespace gyro
