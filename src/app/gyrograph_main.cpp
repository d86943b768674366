// The window programs gyrograph and gyrograph-x87. They take no arguments; any given are
// ignored.
#include <cstdlib>

#include "app/gyrograph_program.h"
#include "files/recovery_drawing.h"
#include "platform/platform.h"
#include "platform/sdl_window_backend.h"

namespace gyro {
namespace {

// The program catches its own stops and faults, runs the exit action and answers the code.
int RunInWindow() {
  SdlWindowBackend backend;
  Platform platform(backend);
  ProgramOptions options;
  options.recoveryFolder = RecoveryFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  return RunGyrographProgram(platform, options);
}

}  // namespace
}  // namespace gyro

int main() { return gyro::RunInWindow(); }
