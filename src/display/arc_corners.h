#pragma once
// The corners of the polygon that draws an arc, in pixels: for each vertex angle t the pixel of
// (cx + r cos t, cy + r sin t), as ScreenX and ScreenY give it when the corner is computed
// directly in the build's real type. Each corner is found in double by rotating the one before;
// a coordinate whose double value lies too near a half pixel for the rounding to be certain is
// computed directly instead, so that the pixels never differ from the direct computation.
#include <array>

#include "display/display.h"
#include "hypmath/build_types.h"

namespace gyro {

// Puts a and b in increasing order and caps b at one turn above a; answers how many angles
// a + 2, a + 4, ... lie below b (each computed in the real type, so the count is the same as
// stepping would give), or -1 when a or b has no finite value.
int ArcInnerAngleCount(Real& a, Real& b);

struct PixelCorner {
  int x;
  int y;
  bool finite;  // false when the corner has no finite world position
};

class ArcCorners {
 public:
  // The vertices are a, a + 2, a + 4, ... while below b, and finally b (degrees).
  ArcCorners(const Display& display, Real cx, Real cy, Real a, Real b, Real r);

  // How many corners there are (0 when nothing can be drawn).
  int Count() const { return count_; }
  const PixelCorner& operator[](int index) const { return corners_[index]; }

 private:
  // At most 180 angles below b and the two ends.
  static constexpr int kMostCorners = 182;

  Real Angle(int index) const;
  PixelCorner Direct(int index) const;
  void ComputeInDouble();

  const Display& display_;
  Real cx_, cy_, a_, b_, r_;
  int count_ = 0;
  std::array<PixelCorner, kMostCorners> corners_;  // only the first count_ are set
};

}  // namespace gyro
