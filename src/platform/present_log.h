#pragma once
// A record of what the window presented and when, for measuring: one line for each take of
// pointer motion and one for each present, with the rectangle sent and the time spent
// converting and sending it. Kept only when GYRO_PRESENT_LOG names a file; otherwise every
// call costs a test of one pointer.
#include <chrono>
#include <cstdio>

namespace gyro {

class PresentLog {
 public:
  using Clock = std::chrono::steady_clock;

  // Opens the file named by GYRO_PRESENT_LOG, if any.
  PresentLog();
  ~PresentLog();
  PresentLog(const PresentLog&) = delete;
  PresentLog& operator=(const PresentLog&) = delete;

  bool Kept() const { return file_ != nullptr; }
  // "move T": pointer motion was taken in at T (microseconds from the log's start).
  void Motion(Clock::time_point at);
  // "present T WIDTH HEIGHT CONVERT SEND SENT": a present begun at T of WIDTH x HEIGHT window
  // pixels, converting for CONVERT and sending for SEND microseconds the SENT window pixels
  // of the parts that changed.
  void Present(Clock::time_point at, int width, int height, Clock::duration convert,
               Clock::duration send, long long sent);

 private:
  long long Microseconds(Clock::duration d) const;
  std::FILE* file_ = nullptr;
  Clock::time_point start_ = Clock::now();
};

}  // namespace gyro
