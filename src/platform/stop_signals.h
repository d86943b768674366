#pragma once
// The signals that end a run from outside, the way closing the window does: a hang-up (the
// terminal or the session went away), an interrupt and a termination request. They are
// blocked while a StopSignals lives, so that none can kill the program before it has saved
// the figure, and taken in at the program's own pace: no handler runs, nothing happens
// inside a signal. Made before any thread is started, so that every thread blocks them.
#include <signal.h>

#include <optional>

namespace gyro {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The number of a signal that has arrived (taken in), or none; never waits.
  std::optional<int> Take();

 private:
  sigset_t watched_{};
  sigset_t before_{};
};

}  // namespace gyro
