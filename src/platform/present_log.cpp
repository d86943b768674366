/*
 * Writes timing lines to a file opened once, at construction, with any earlier contents cut off.
 * Times count from the log's creation.
 */
#include "platform/present_log.h"

#include <cstdlib>

namespace gyro {

PresentLog::PresentLog() {
  const char* name = std::getenv("GYRO_PRESENT_LOG");
  // An empty name counts as unset. A failed open leaves file_ null, which turns logging off.
  if (name != nullptr && *name != '\0') file_ = std::fopen(name, "w");
}

PresentLog::~PresentLog() {
  if (file_ != nullptr) std::fclose(file_);
}

long long PresentLog::Microseconds(Clock::duration d) const {
  // The cast drops fractions: 1.9 microseconds gives 1.
  return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

void PresentLog::Motion(Clock::time_point at) {
  if (file_ != nullptr) std::fprintf(file_, "move %lld\n", Microseconds(at - start_));
}

void PresentLog::Present(Clock::time_point at, int width, int height, Clock::duration convert,
                         Clock::duration send, long long sent) {
  if (file_ == nullptr) return;
  std::fprintf(file_, "present %lld %d %d %lld %lld %lld\n", Microseconds(at - start_), width,
               height, Microseconds(convert), Microseconds(send), sent);
}

}  // namespace gyro
