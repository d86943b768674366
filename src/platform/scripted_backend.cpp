/*
 * Plays a replay script to the program in place of a real mouse, keyboard and window. The script
 * advances only in Poll, which hands the next step to Apply once the current one has been held
 * long enough. Apply moves the pointer, sets buttons, fills the key buffer, writes a shot or runs
 * a check. Connect and ConnectDevice supply the screens and the buffer that these steps work on.
 */
#include "platform/scripted_backend.h"

#include <stdexcept>
#include <utility>

#include "platform/device_image.h"
#include "platform/device_screen.h"
#include "platform/png_writer.h"
#include "platform/process.h"

namespace gyro {
namespace {

ReplayScript ScriptFromText(std::string_view text) {
  ReplayScript script;
  if (auto error = ParseReplayScript(text, script)) {
    throw std::invalid_argument("script line " + std::to_string(error->line) + ": " +
                                error->message);
  }
  return script;
}

}  // namespace

ScriptedBackend::ScriptedBackend(ReplayScript script, bool mouseAttached)
    : steps_(std::move(script.steps)), mouseAttached_(mouseAttached) {}

ScriptedBackend::ScriptedBackend(std::string_view scriptText, bool mouseAttached)
    : ScriptedBackend(ScriptFromText(scriptText), mouseAttached) {}

void ScriptedBackend::Append(std::string_view scriptText) {
  // Parsed in full first, so a bad line throws before steps_ is touched.
  ReplayScript more = ScriptFromText(scriptText);
  for (ScriptStep& step : more.steps) steps_.push_back(std::move(step));
}

void ScriptedBackend::AppendCheck(std::function<void()> check) {
  ScriptStep step;
  step.kind = StepKind::Check;
  step.check = std::move(check);
  steps_.push_back(std::move(step));
}

void ScriptedBackend::MakeScreenUnavailable(std::string reason) {
  screenAvailable_ = false;
  unavailableReason_ = std::move(reason);
}

void ScriptedBackend::Connect(const Framebuffer& screen, KeyboardBuffer& keys) {
  screen_ = &screen;
  keys_ = &keys;
}

void ScriptedBackend::ConnectDevice(DeviceScreen& device) {
  device_ = &device;
  // The run's scale reaches the device only here, so SetScale has to come before this call.
  device.SetScale(scale_);
}

bool ScriptedBackend::OpenScreen(std::string& reason) {
  if (!screenAvailable_) {
    reason = unavailableReason_;
    return false;
  }
  screenOpen_ = true;
  return true;
}

void ScriptedBackend::Poll() {
  ++polls_;
  // A loop, as hold, shot and check leave pollsLeft_ at 0 and the next step then applies in the
  // same poll. A step held for 200 sets 200, this poll takes one off, and the 201st poll applies
  // the next step.
  while (pollsLeft_ == 0) {
    if (next_ == steps_.size()) {
      usedUp_ = true;
      // pollsLeft_ stays 0, so a later poll throws again unless steps were appended meanwhile.
      throw ProgramStop{0, true};
    }
    // Copied: a check may append steps, which can move the vector.
    ScriptStep step = steps_[next_++];
    Apply(step);
  }
  --pollsLeft_;
}

void ScriptedBackend::Apply(const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::Move:
      pointer_.x = step.x;
      pointer_.y = step.y;
      pollsLeft_ = hold_;
      break;
    case StepKind::ButtonDown:
    case StepKind::ButtonUp: {
      bool down = step.kind == StepKind::ButtonDown;
      if (step.button == 0) pointer_.left = down;
      if (step.button == 1) pointer_.middle = down;
      if (step.button == 2) pointer_.right = down;
      pollsLeft_ = hold_;
      break;
    }
    case StepKind::Keys:
      // Without a connected buffer the keystrokes are dropped, but the step is still held.
      if (keys_ != nullptr) {
        for (std::uint8_t code : step.keys) keys_->Push(code);
      }
      pollsLeft_ = hold_;
      break;
    case StepKind::Hold:
      hold_ = step.count;
      break;
    case StepKind::Wait:
      pollsLeft_ = step.count;
      break;
    case StepKind::Shot:
      TakeShot(step.file, step.scale);
      break;
    case StepKind::Check:
      if (step.check) step.check();
      break;
  }
}

void ScriptedBackend::TakeShot(const std::string& file, double scale) {
  if (device_ != nullptr) {
    const double before = device_->Scale();
    if (scale > 0) device_->SetScale(scale);
    const bool written = WritePng(DeviceImage(*device_, palette_), file);
    // Put back whether or not the file was written, so that a shot's own scale does not carry over
    // to what is drawn next.
    device_->SetScale(before);
    if (written) return;
  } else if (screen_ != nullptr && WritePng(ScreenImage(*screen_, palette_), file)) {
    return;
  }
  // Also reached when neither screen is connected. A failed shot is recorded and the run goes on.
  failedShots_.push_back(file);
  if (diagnostics_ != nullptr) *diagnostics_ << "shot: cannot write " << file << "\n";
}

void ScriptedBackend::WarpPointer(int x, int y) {
  pointer_.x = x;
  pointer_.y = y;
}

void ScriptedBackend::Sleep(int milliseconds) {
  if (milliseconds > 0) slept_ += milliseconds;
}

}  // namespace gyro
