#pragma once
// A shell on the scripted backend with the working screen shown, as the program has it
// when its main loop starts. Each test gives the script that the shell's polls will see.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "shell/shell_state.h"
#include "shell/start_graphics.h"
#include "shell/start_up.h"
#include "recording_trace.h"
#include "screen_counts.h"

namespace gyro {

class ShellTest : public ::testing::Test {
 protected:
  // The fonts, when given, must outlive the test.
  void Start(std::string_view script, const FontSet& fonts = EmbeddedFonts()) {
    shell.reset();
    platform.reset();
    backend.reset();
    trace.lines.clear();
    backend = std::make_unique<ScriptedBackend>(script);
    platform = std::make_unique<Platform>(*backend, textScreen, fonts);
    platform->trace = &trace;
    shell = std::make_unique<Shell>(*platform);
    StartGraphics(*platform);
    ASSERT_TRUE(MousePresent(shell->display));
    ShowWorkingScreen(*shell);
  }

  Display& display() { return shell->display; }
  Graphics& graphics() { return platform->graphics; }
  int Pixel(int x, int y) const { return platform->framebuffer.Get(x, y); }

  // How many pixels of the rectangle have the colour.
  int CountColour(int x1, int y1, int x2, int y2, int colour) const {
    return gyro::CountColour(platform->framebuffer, x1, y1, x2, y2, colour);
  }

  std::ostringstream textScreen;
  RecordingTrace trace;
  std::unique_ptr<ScriptedBackend> backend;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Shell> shell;
};

}  // namespace gyro
