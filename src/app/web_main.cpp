// The page's program: the 6-byte program on the canvas backend, in the folder of the
// browser's persistent storage that the page mounts before the program starts.
#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "app/gyrograph_program.h"
#include "platform/canvas_backend.h"
#include "platform/platform.h"

// clang-format off
EM_JS(void, gyro_page_program_ended, (int code), {
  if (Module.onProgramEnded) Module.onProgramEnded(code);
});
// clang-format on

int main() {
  gyro::CanvasBackend backend;
  gyro::Platform platform(backend);
  gyro::ProgramOptions options;
  const int code = gyro::RunGyrographProgram(platform, options);
  gyro_page_program_ended(code);
  return code;
}
