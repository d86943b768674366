#include "display/arc_corners.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "display/world_window.h"

namespace gyro {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// cos and sin of the 2-degree step.
constexpr double kStepCos = 0.9993908270190958;
constexpr double kStepSin = 0.03489949670250097;
// Far out the direct computation decides, as it clamps to the 16-bit range.
constexpr double kFastPixelLimit = 30000;
// Adding and taking away 1.5 * 2^52 rounds a double below 2^51 to an integer.
constexpr double kRoundingShift = 0x1.8p52;
// A bound on how far the direct computation in either real type (at worst 2^-40 per rounding
// step, a dozen steps, the angle's own rounding growing with its size) and the double one here
// (2^-53 per step, rotation drift over at most 180 steps) can lie from the exact pixel,
// per pixel of (|centre| + |radius| (largest angle in radians + 4) + |window edges|). It
// exceeds what both can reach by more than ten times; a coordinate nearer than the bound to
// a half pixel is computed directly.
constexpr double kRelativeMargin = 0x1p-34;
// Margins this wide would send most corners to the direct computation anyway.
constexpr double kDirectMargin = 0.125;

Real Radians(Real degrees) { return degrees * Pi<Real>() / Real(180); }

double Magnitude(Real v) { return std::fabs(static_cast<double>(v)); }

}  // namespace

int ArcInnerAngleCount(Real& a, Real& b) {
  if (!IsFinite(a) || !IsFinite(b)) return -1;
  if (a > b) std::swap(a, b);
  // Beyond one turn the polygon only retraces the circle; capping it also bounds the count.
  if (b - a > Real(360)) b = a + Real(360);
  // The rounded angles a + 2k never decrease with k, so those below b are k = 1 to the count:
  // estimate it in double, then settle it with the real type's own sums.
  const double estimate = std::ceil((static_cast<double>(b) - static_cast<double>(a)) / 2) - 1;
  // Not clamped as an int: angles beyond double's range give no estimate at all.
  int count = estimate > 180 ? 180 : (estimate >= 0 ? static_cast<int>(estimate) : 0);
  while (count > 0 && !(a + Real(2 * count) < b)) --count;
  // At most 180: b is at most a + 360 rounded, and a + 362 rounds to no less (the bound
  // also keeps the corners within their array).
  while (count < 180 && a + Real(2 * (count + 1)) < b) ++count;
  return count;
}

ArcCorners::ArcCorners(const Display& display, Real cx, Real cy, Real a, Real b, Real r)
    : display_(display), cx_(cx), cy_(cy), a_(a), b_(b), r_(r) {
  const int inner = ArcInnerAngleCount(a_, b_);
  if (inner < 0 || !IsFinite(cx) || !IsFinite(cy) || !IsFinite(r)) return;
  count_ = inner + 2;
  ComputeInDouble();
}

Real ArcCorners::Angle(int index) const {
  if (index == 0) return a_;
  if (index == count_ - 1) return b_;
  return a_ + Real(2 * index);
}

bool ArcCorners::Direct(int index, ScreenPoint& point) const {
  const Real t = Radians(Angle(index));
  const Real x = cx_ + r_ * Cos(t);
  const Real y = cy_ + r_ * Sin(t);
  if (!IsFinite(x) || !IsFinite(y)) {
    point = {0, 0, 0, 0};
    return false;
  }
  point = ScreenPointOf(display_, x, y);
  return true;
}

void ArcCorners::ComputeInDouble() {
  const WorldWindow& window = display_.window;
  const double scaleX =
      display_.platform.graphics.MaxX() / static_cast<double>(window.xmax - window.xmin);
  const double scaleY =
      display_.platform.graphics.MaxY() / static_cast<double>(window.ymax - window.ymin);
  // pixel = origin + radius * (cos, sin) of the corner's angle.
  const double originX = (static_cast<double>(cx_) - static_cast<double>(window.xmin)) * scaleX;
  const double originY = (static_cast<double>(window.ymax) - static_cast<double>(cy_)) * scaleY;
  const double radiusX = static_cast<double>(r_) * scaleX;
  const double radiusY = -static_cast<double>(r_) * scaleY;
  const double largestAngle = std::max(Magnitude(a_), Magnitude(b_)) * kRadiansPerDegree;
  const double radiusTerm = Magnitude(r_) * (largestAngle + 4);
  const double marginX =
      kRelativeMargin * std::fabs(scaleX) *
      (Magnitude(cx_) + radiusTerm + Magnitude(window.xmin) + Magnitude(window.xmax));
  const double marginY =
      kRelativeMargin * std::fabs(scaleY) *
      (Magnitude(cy_) + radiusTerm + Magnitude(window.ymin) + Magnitude(window.ymax));
  // Not "<": a margin without a value (a window without one) also goes the direct way.
  if (!(marginX < kDirectMargin && marginY < kDirectMargin)) {
    for (int i = 0; i < count_; ++i) finite_[i] = Direct(i, points_[i]);
    return;
  }
  const double start = static_cast<double>(a_) * kRadiansPerDegree;
  const double end = static_cast<double>(b_) * kRadiansPerDegree;
  double c = std::cos(start), s = std::sin(start);
  for (int i = 0; i < count_; ++i) {
    if (i == count_ - 1) {
      c = std::cos(end);
      s = std::sin(end);
    }
    const double pixelX = originX + radiusX * c;
    const double pixelY = originY + radiusY * s;
    const double roundedX = (pixelX + kRoundingShift) - kRoundingShift;
    const double roundedY = (pixelY + kRoundingShift) - kRoundingShift;
    const bool sureX =
        std::fabs(pixelX) <= kFastPixelLimit && std::fabs(pixelX - roundedX) < 0.5 - marginX;
    const bool sureY =
        std::fabs(pixelY) <= kFastPixelLimit && std::fabs(pixelY - roundedY) < 0.5 - marginY;
    if (sureX && sureY) {
      points_[i] = {static_cast<int>(roundedX), static_cast<int>(roundedY), pixelX, pixelY};
      finite_[i] = true;
    } else {
      finite_[i] = Direct(i, points_[i]);
    }
    const double rotated = c * kStepCos - s * kStepSin;
    s = s * kStepCos + c * kStepSin;
    c = rotated;
  }
}

}  // namespace gyro
