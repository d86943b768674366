// The window programs gyrograph and gyrograph-x87, with the command line of
// app/command_line.h.
#include "app/command_line_entry.h"
#include "app/gyrograph_program.h"
#include "platform/platform.h"
#include "platform/sdl_window_backend.h"

namespace gyro {
namespace {

// The program catches its own stops and faults, runs the exit action and answers the code.
int RunInWindow(const ProgramStart& start) {
  SdlWindowBackend backend;
  Platform platform(backend);
  return RunGyrographProgram(platform, start);
}

}  // namespace
}  // namespace gyro

int main(int argc, char** argv) { return gyro::RunCommandLine(argc, argv, gyro::RunInWindow); }
