// The window programs gyrograph and gyrograph-x87, with the command line of
// app/command_line.h.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/command_line_entry.h"
#include "app/gyrograph_program.h"
#include "files/recovery_drawing.h"
#include "platform/platform.h"
#include "platform/sdl_window_backend.h"

namespace gyro {
namespace {

// The program catches its own stops and faults, runs the exit action and answers the code.
int RunInWindow(const ProgramOptions& fromCommandLine) {
  SdlWindowBackend backend;
  Platform platform(backend);
  ProgramOptions options = fromCommandLine;
  std::error_code noCurrentFolder;
  options.recoveryFolders =
      RecoveryFolders(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                      std::filesystem::current_path(noCurrentFolder), std::getenv("TMPDIR"));
  return RunGyrographProgram(platform, options);
}

}  // namespace
}  // namespace gyro

int main(int argc, char** argv) { return gyro::RunCommandLine(argc, argv, gyro::RunInWindow); }
