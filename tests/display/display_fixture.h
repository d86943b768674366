#pragma once
// A display on a backend the tests steer directly: the pointer, queued pointer samples taken
// one per poll, the driver's presence, and a record of what reached the backend.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "platform/platform.h"
#include "recording_trace.h"
#include "steered_backend.h"
#include "working_screen.h"

namespace gyro {

constexpr int kBlue = 1;
constexpr int kDarkGray = 8;

// The working screen as the program sets it up: graphics mode, the world window, the pointer
// limited to the screen, the Small font at size 4, a blue screen.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpWorkingScreen(display));
    Graphics& graphics = platform.graphics;
    graphics.SetFillStyle(FillStyle::Solid, kBlue);
    graphics.Bar(0, 0, 639, 479);
    platform.trace = &trace;
  }

  void PointAt(int x, int y) {
    backend.pointer.x = x;
    backend.pointer.y = y;
  }
  int Pixel(int x, int y) const { return platform.framebuffer.Get(x, y); }
  std::uint64_t Version() const { return platform.framebuffer.version(); }

  SteeredBackend backend;
  std::ostringstream textScreen;
  Platform platform{backend, textScreen};
  Display display{platform};
  RecordingTrace trace;
};

}  // namespace gyro
