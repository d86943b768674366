#pragma once
// The whole program, from its entry, on the scripted backend in this process. Tests build
// the script step by step, with checks that look at the screen and the trace at chosen
// moments, then run the program to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/gyrograph_program.h"
#include "display/mouse_layer.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "shell/screen_layout.h"
#include "shell/shell_state.h"
#include "shell/start_graphics.h"
#include "shell/start_up.h"
#include "recording_trace.h"
#include "screen_counts.h"

namespace gyro {

// Where the menus' boxes are, from a working screen built on the side.
class MenuLayout {
 public:
  MenuLayout() : platform_(backend_), shell_(platform_) {
    StartGraphics(platform_);
    MousePresent(shell_.display);
    ShowWorkingScreen(shell_);
  }
  const TextBox& Box(int menu, int item) const { return shell_.menus[menu].boxes[item]; }
  // The working screen's display, with the program's world window.
  const Display& display() const { return shell_.display; }
  // "X Y" of a point well inside the box, for move and click.
  std::string At(int menu, int item) const {
    const TextBox& box = Box(menu, item);
    return std::to_string(box.x + 40) + " " + std::to_string(box.y + box.height / 2);
  }

 private:
  ScriptedBackend backend_{std::string_view("wait 1")};
  Platform platform_;
  Shell shell_;
};

class ProgramTest : public ::testing::Test {
 protected:
  static constexpr int kMainItemLines = 3;
  static constexpr int kMainItemQuit = 10;

  void Prepare(std::string_view script, bool mouseAttached = true) {
    platform.reset();
    backend = std::make_unique<ScriptedBackend>(script, mouseAttached);
    platform = std::make_unique<Platform>(*backend, textScreen);
    platform->trace = &trace;
  }
  void Then(std::string_view script) { backend->Append(script); }
  // A look at the run at this point of the script; counted so that a test knows it ran.
  void Check(std::function<void()> check) {
    ++checksExpected;
    backend->AppendCheck([this, check] {
      ++checksRun;
      check();
    });
  }
  int Run() {
    ProgramOptions options;
    options.shellReady = [this](Shell& s) { programShell = &s; };
    const int code = RunGyrographProgram(*platform, options);
    EXPECT_EQ(checksRun, checksExpected) << "the program ended before every check";
    return code;
  }

  int Pixel(int x, int y) const { return platform->framebuffer.Get(x, y); }
  int CountColour(int x1, int y1, int x2, int y2, int colour) const {
    return gyro::CountColour(platform->framebuffer, x1, y1, x2, y2, colour);
  }
  // The fill of a box just inside its frame (its back colour, or its fore colour inverse).
  int FillOf(int menu, int item) const {
    const TextBox& box = layout.Box(menu, item);
    return Pixel(box.x - 3, box.y + 2);
  }
  bool WorkingScreenShown() const { return Pixel(5, 470) == kBlue && Pixel(234, 300) == kBlack; }
  // The title page has no blue, and its grey ellipse, whole or partly wiped.
  bool TitleShown() const {
    return CountColour(0, 0, 639, 479, kBlue) == 0 && CountColour(30, 50, 608, 250, kDarkgray) > 1000;
  }
  bool ThanksPageShown() const {
    return Pixel(5, 470) == kBlack && CountColour(100, 60, 540, 120, kLightred) > 0;
  }
  bool NoticePageShown() const {
    return CountColour(0, 0, 639, 479, kLightred) == 0 && CountColour(0, 0, 639, 479, kLightgray) > 0 &&
           CountColour(0, 0, 639, 479, kBlue) == 0;
  }
  std::string LastMessage() const {
    for (auto line = trace.lines.rbegin(); line != trace.lines.rend(); ++line) {
      if (line->rfind("message ", 0) == 0) return line->substr(8);
    }
    return "";
  }
  bool Traced(const std::string& line) const {
    return std::find(trace.lines.begin(), trace.lines.end(), line) != trace.lines.end();
  }

  MenuLayout layout;
  std::ostringstream textScreen;
  RecordingTrace trace;
  std::unique_ptr<ScriptedBackend> backend;
  std::unique_ptr<Platform> platform;
  int checksExpected = 0;
  int checksRun = 0;
  Shell* programShell = nullptr;  // the running program's record, for checks during the run
};

}  // namespace gyro
