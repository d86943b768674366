#pragma once
// The mouse driver: presence and reset, a visibility counter (hide lowers it; show raises
// it, never above visible), position and buttons, set position, travel limits. Every
// position or button read is one poll of the backend.
#include "platform/backend.h"

namespace gyro {

class MouseDriver {
 public:
  explicit MouseDriver(Backend& backend) : backend_(backend) {}

  // Whether a driver is installed (the program must not call it otherwise).
  bool Installed() const { return backend_.MouseAttached(); }
  // Resets the driver: pointer hidden, travel over the whole screen, pointer at the
  // centre of the screen. Answers false when no driver is installed.
  bool Reset();

  void Show();
  void Hide();
  bool Visible() const { return visibility_ == 0; }

  // Each of these is one poll.
  int X();
  int Y();
  // Button 0 left, 1 middle, 2 right.
  bool ButtonDown(int button);

  void SetPosition(int x, int y);
  void SetHorizontalRange(int xLow, int xHigh);
  void SetVerticalRange(int yLow, int yHigh);

 private:
  PointerSample Sample();  // polls and applies the travel limits
  Backend& backend_;
  int visibility_ = -1;
  int xLow_ = 0, xHigh_ = 639, yLow_ = 0, yHigh_ = 479;
};

}  // namespace gyro
