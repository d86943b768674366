#pragma once
// The program on a screen with no window, its working screen drawn with an empty disk: where
// the exports draw a figure without touching the user's screen.
#include <memory>
#include <sstream>

#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "shell/shell_state.h"
#include "shell/start_graphics.h"
#include "shell/start_up.h"

namespace gyro {

struct OffScreenProgram {
  OffScreenProgram() : platform(backend, textScreen), shell(std::make_unique<Shell>(platform)) {
    StartGraphics(platform);
    ShowEmptyDisk(shell->display);
  }

  ScriptedBackend backend;
  std::ostringstream textScreen;
  Platform platform;
  std::unique_ptr<Shell> shell;
};

}  // namespace gyro
