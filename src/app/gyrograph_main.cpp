// The window programs gyrograph and gyrograph-x87. They take no arguments; any given are
// ignored.
#include "app/gyrograph_program.h"
#include "platform/platform.h"
#include "platform/sdl_window_backend.h"

namespace gyro {
namespace {

// The program catches its own stops and faults, runs the exit action and answers the code.
int RunInWindow() {
  SdlWindowBackend backend;
  Platform platform(backend);
  return RunGyrographProgram(platform);
}

}  // namespace
}  // namespace gyro

int main() { return gyro::RunInWindow(); }
