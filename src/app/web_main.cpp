// The page's program: the 6-byte program on the canvas backend, in the folder of the
// browser's persistent storage that the page mounts before the program starts.
#include <emscripten.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/gyrograph_program.h"
#include "app/web_page_session.h"
#include "platform/canvas_backend.h"
#include "platform/platform.h"

// clang-format off
EM_JS(void, gyro_page_program_ended, (int code), {
  if (Module.onProgramEnded) Module.onProgramEnded(code);
});

// The recovery drawing the user chose to restore, by its name in the storage; empty for none.
EM_JS(void, gyro_page_restored_drawing, (char* out, int size), {
  stringToUTF8(Module.restoredDrawing || "", out, size);
});
// clang-format on

namespace {

constexpr const char* kStorageFolder = "/drawings";

// Only a plain name of a drawing that is in the storage: never a path out of it.
std::string RestoredDrawing() {
  char name[256] = {};
  gyro_page_restored_drawing(name, sizeof name);
  const std::string restored(name);
  if (restored.empty() || restored.find('/') != std::string::npos || restored[0] == '.') return "";
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(kStorageFolder) / restored, error)
             ? restored
             : "";
}

}  // namespace

int main() {
  gyro::CanvasBackend backend;
  gyro::Platform platform(backend);
  gyro::ProgramOptions options;
  const std::string restored = RestoredDrawing();
  if (!restored.empty()) {
    // The figure the user asked back, loaded after the title page as the command line's
    // drawing is.
    options.drawing = std::string(kStorageFolder) + "/" + restored;
  }
  std::unique_ptr<gyro::PageSession> session;
  options.shellReady = [&](gyro::Shell& shell) {
    session = std::make_unique<gyro::PageSession>(shell, kStorageFolder, restored);
    backend.SetTurnHook([&session] { session->AtTurn(); });
  };
  const int code = gyro::RunGyrographProgram(platform, options);
  backend.SetTurnHook(nullptr);
  // QUIT leaves nothing to recover; after a run-time fault the last step stays kept.
  if (session && code == 0) session->EndedByQuit();
  gyro_page_program_ended(code);
  return code;
}
