#include "platform/stop_signals.h"

#include <ctime>

namespace gyro {

StopSignals::StopSignals() {
  sigemptyset(&watched_);
  for (int signal : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&watched_, signal);
  pthread_sigmask(SIG_BLOCK, &watched_, &before_);
}

StopSignals::~StopSignals() {
  // What arrived and was never taken in is dropped rather than acted on now.
  while (Take()) {
  }
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

std::optional<int> StopSignals::Take() {
  const timespec noWait{0, 0};
  const int signal = sigtimedwait(&watched_, nullptr, &noWait);
  if (signal > 0) return signal;
  return std::nullopt;
}

}  // namespace gyro
