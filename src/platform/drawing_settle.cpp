#include "platform/drawing_settle.h"

namespace gyro {

void DrawingSettle::See(Clock::time_point now, std::uint64_t version) {
  if (seen_ && version == version_) return;
  const bool first = !seen_;
  seen_ = true;
  version_ = version;
  // The screen as first seen was drawn before any poll: nothing of it is still being drawn.
  if (first) return;
  lastChange_ = now;
  if (!unshown_) firstUnshown_ = now;
  unshown_ = true;
}

bool DrawingSettle::Settled(Clock::time_point now, Clock::duration longest) const {
  return !unshown_ || now - lastChange_ >= kQuiet || now - firstUnshown_ >= longest;
}

}  // namespace gyro
