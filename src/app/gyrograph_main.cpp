// The window programs gyrograph and gyrograph-x87. They take no arguments; any given are
// ignored.
#include <exception>
#include <iostream>

#include "app/gyrograph_program.h"
#include "platform/platform.h"
#include "platform/sdl_window_backend.h"

namespace gyro {
namespace {

int RunInWindow() {
  SdlWindowBackend backend;
  Platform platform(backend);
  try {
    return RunGyrographProgram(platform);
  } catch (const ProgramStop& stop) {
    // The program catches its own stops; this only keeps the exit codes if one escapes.
    platform.process.RunExitAction();
    return stop.stoppedFromOutside ? 0 : stop.exitCode;
  } catch (const std::exception& error) {
    platform.process.RunExitAction();
    std::cerr << "run-time error: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace
}  // namespace gyro

int main() { return gyro::RunInWindow(); }
