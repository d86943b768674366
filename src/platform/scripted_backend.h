#pragma once
// The backend of the tests and the replay tools: the same framebuffer with no window, and a
// mouse and keyboard driven by a replay script. Delays take no real time.
//
// Timing is counted in polls (reads of the pointer or a button, tests and reads of the
// keyboard). The first poll applies the first step; each step is then held: the program
// sees it for the hold's number of polls (200 unless the script says otherwise), and the
// poll after that applies the next step. wait N is a step of N polls that changes nothing.
// type TEXT puts all its keystrokes into the buffer in one step, so a text entry that has
// started waiting reads the whole text. hold, shot and check take no polls. A shot is the
// device screen at its scale: the run's, or the shot's own for that shot alone. When the script
// is used up, the next poll ends the run with ProgramStop{0, stoppedFromOutside = true}.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/replay_script.h"

namespace gyro {

class ScriptedBackend final : public Backend {
 public:
  explicit ScriptedBackend(ReplayScript script = {}, bool mouseAttached = true);
  // The script as text; a line that is not a command throws std::invalid_argument naming
  // the line (for tests, where such a script is a mistake in the test).
  explicit ScriptedBackend(std::string_view scriptText, bool mouseAttached = true);

  // More steps at the end of the script, before the run or during it (from a check).
  void Append(std::string_view scriptText);
  // A step that runs check when it is reached, e.g. to look at the screen at that moment.
  void AppendCheck(std::function<void()> check);

  // Graphics mode cannot be started; OpenScreen answers false with this reason.
  void MakeScreenUnavailable(std::string reason);
  // Where a shot that cannot be written is reported (nothing by default).
  void ReportShotFailuresTo(std::ostream* out) { diagnostics_ = out; }

  // The scale the device screen is drawn at for the whole run (1 unless set), and so the
  // scale of shots that give none; set before the run.
  void SetScale(double scale) { scale_ = scale; }

  void Connect(const Framebuffer& screen, KeyboardBuffer& keys) override;
  void ConnectDevice(DeviceScreen& device) override;
  bool ShowsDeviceScreen() const override { return true; }
  bool OpenScreen(std::string& reason) override;
  void CloseScreen() override { screenOpen_ = false; }
  bool MouseAttached() const override { return mouseAttached_; }
  void Poll() override;
  PointerSample Pointer() const override { return pointer_; }
  void WarpPointer(int x, int y) override;
  void SetPointerShown(bool shown) override { pointerShown_ = shown; }
  void SetPalette(const Palette& palette) override { palette_ = palette; }
  void Sleep(int milliseconds) override;

  // What tests look at.
  std::uint64_t PollCount() const { return polls_; }
  bool PointerShown() const { return pointerShown_; }
  bool ScreenOpen() const { return screenOpen_; }
  // True once the script ran out and the run was stopped.
  bool ScriptUsedUp() const { return usedUp_; }
  std::size_t StepsApplied() const { return next_; }
  std::int64_t SleptMilliseconds() const { return slept_; }
  const std::vector<std::string>& FailedShots() const { return failedShots_; }
  // The screen handed over by Connect (the Platform's framebuffer).
  const Framebuffer& screen() const { return *screen_; }

 private:
  void Apply(const ScriptStep& step);
  void TakeShot(const std::string& file, double scale);

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  int hold_ = kDefaultHold;
  std::int64_t pollsLeft_ = 0;  // polls until the next step applies
  std::uint64_t polls_ = 0;
  bool usedUp_ = false;

  bool mouseAttached_;
  PointerSample pointer_;
  bool pointerShown_ = false;
  bool screenOpen_ = false;
  bool screenAvailable_ = true;
  std::string unavailableReason_;
  std::int64_t slept_ = 0;

  const Framebuffer* screen_ = nullptr;
  DeviceScreen* device_ = nullptr;
  double scale_ = 1;
  KeyboardBuffer* keys_ = nullptr;
  std::ostream* diagnostics_ = nullptr;
  std::vector<std::string> failedShots_;
  Palette palette_ = kPaletteRgb;  // what a shot shows the indices as
};

}  // namespace gyro
