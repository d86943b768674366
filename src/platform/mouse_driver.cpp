/*
 * Keeps the driver's own state, a visibility counter and travel limits, on top of the backend's
 * raw pointer. Positions are clamped to the limits when they are read or set, so changing a range
 * moves nothing by itself. Without a mouse Reset fails and buttons read as up.
 */
#include "platform/mouse_driver.h"

#include <algorithm>
#include <limits>

namespace gyro {

bool MouseDriver::Reset() {
  if (!Installed()) return false;
  visibility_ = -1;
  xLow_ = 0;
  xHigh_ = kScreenWidth - 1;
  yLow_ = 0;
  yHigh_ = kScreenHeight - 1;
  backend_.WarpPointer(kScreenWidth / 2, kScreenHeight / 2);
  backend_.SetPointerShown(false);
  return true;
}

void MouseDriver::Show() {
  // The counter stops at 0, so two hides from there (to -2) need two shows before the pointer
  // appears.
  if (visibility_ < 0) ++visibility_;
  if (Installed()) backend_.SetPointerShown(Visible());
}

void MouseDriver::Hide() {
  // The program never balances its hides; keep the counter from running off the end.
  if (visibility_ > std::numeric_limits<int>::min()) --visibility_;
  if (Installed()) backend_.SetPointerShown(false);
}

PointerSample MouseDriver::Sample() {
  backend_.Poll();
  PointerSample sample = backend_.Pointer();
  sample.x = std::clamp(sample.x, xLow_, xHigh_);
  sample.y = std::clamp(sample.y, yLow_, yHigh_);
  if (!Installed()) sample.left = sample.middle = sample.right = false;
  return sample;
}

int MouseDriver::X() { return Sample().x; }

int MouseDriver::Y() { return Sample().y; }

bool MouseDriver::ButtonDown(int button) {
  backend_.Poll();
  return Installed() && button >= 0 && button <= 2 && backend_.ButtonDown(button);
}

void MouseDriver::SetPosition(int x, int y) {
  backend_.WarpPointer(std::clamp(x, xLow_, xHigh_), std::clamp(y, yLow_, yHigh_));
}

void MouseDriver::SetHorizontalRange(int xLow, int xHigh) {
  // Ends given in reverse are put in order, since std::clamp needs its low bound not above its
  // high one.
  xLow_ = std::min(xLow, xHigh);
  xHigh_ = std::max(xLow, xHigh);
}

void MouseDriver::SetVerticalRange(int yLow, int yHigh) {
  yLow_ = std::min(yLow, yHigh);
  yHigh_ = std::max(yLow, yHigh);
}

}  // namespace gyro
