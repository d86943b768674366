#pragma once
// The corners of the polygon that draws an arc, in pixels: for each vertex angle t the pixel of
// (cx + r cos t, cy + r sin t), as ScreenX and ScreenY give it when the corner is computed
// directly in the build's real type, with the position before rounding. Each corner is found
// in double by rotating the one before; a coordinate whose double value lies too near a half
// pixel for the rounding to be certain is computed directly instead, so that the pixels never
// differ from the direct computation.
#include <array>

#include "display/display.h"
#include "hypmath/build_types.h"
#include "platform/screen_point.h"

namespace gyro {

// Puts a and b in increasing order and caps b at one turn above a; answers how many angles
// a + 2, a + 4, ... lie below b (each computed in the real type, so the count is the same as
// stepping would give), or -1 when a or b has no finite value.
int ArcInnerAngleCount(Real& a, Real& b);

class ArcCorners {
 public:
  // The vertices are a, a + 2, a + 4, ... while below b, and finally b (degrees).
  ArcCorners(const Display& display, Real cx, Real cy, Real a, Real b, Real r);

  // How many corners there are (0 when nothing can be drawn).
  int Count() const { return count_; }
  // The corners one after the other, as a polyline takes them.
  const ScreenPoint* Points() const { return points_.data(); }
  // False when the corner has no finite world position (its point is then nothing to draw).
  bool Finite(int index) const { return finite_[index]; }

 private:
  // At most 180 angles below b and the two ends.
  static constexpr int kMostCorners = 182;

  Real Angle(int index) const;
  // The corner computed in the real type; false when it has no finite position.
  bool Direct(int index, ScreenPoint& point) const;
  void ComputeInDouble();

  const Display& display_;
  Real cx_, cy_, a_, b_, r_;
  int count_ = 0;
  // Only the first count_ are set.
  std::array<ScreenPoint, kMostCorners> points_;
  std::array<bool, kMostCorners> finite_;
};

}  // namespace gyro
