#pragma once
// Whether the program has finished drawing for now, judged from the screen's version at each
// poll: a frame presented while the program is still drawing shows half of what it drew, and
// the rest waits a whole frame (a drag step's disk one frame, the readout drawn just after it
// the next). The program draws between polls, so a version that stayed the same for a short
// while means a pause; a program that never pauses is still shown once its oldest unshown
// change is a frame old.
#include <chrono>
#include <cstdint>

namespace gyro {

class DrawingSettle {
 public:
  using Clock = std::chrono::steady_clock;
  // How long the screen must stay the same to count as a pause.
  static constexpr Clock::duration kQuiet = std::chrono::microseconds(500);

  // The screen's version as a poll finds it at now.
  void See(Clock::time_point now, std::uint64_t version);
  // Whether what is drawn may be shown at now: the program paused, or its oldest unshown
  // change is longest old.
  bool Settled(Clock::time_point now, Clock::duration longest) const;
  // What is drawn was shown.
  void Shown() { unshown_ = false; }

 private:
  std::uint64_t version_ = 0;
  bool seen_ = false;
  bool unshown_ = false;
  Clock::time_point lastChange_{};
  Clock::time_point firstUnshown_{};
};

}  // namespace gyro
