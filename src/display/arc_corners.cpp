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
// Beyond this the direct computation also clamps, so only it decides.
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
  const double span = static_cast<double>(b) - static_cast<double>(a);
  int count = std::clamp(static_cast<int>(std::ceil(span / 2)) - 1, 0, 180);
  while (count > 0 && !(a + Real(2 * count) < b)) --count;
  while (a + Real(2 * (count + 1)) < b) ++count;
  return count;
}

ArcCorners::ArcCorners(const Display& display, Real cx, Real cy, Real a, Real b, Real r)
    : display_(display), cx_(cx), cy_(cy), a_(a), b_(b), r_(r) {
  const int inner = ArcInnerAngleCount(a_, b_);
  if (inner < 0 || !IsFinite(cx) || !IsFinite(cy) || !IsFinite(r)) return;
  count_ = inner + 2;
  const WorldWindow& window = display.window;
  const double scaleX =
      display.platform.graphics.MaxX() / static_cast<double>(window.xmax - window.xmin);
  const double scaleY =
      display.platform.graphics.MaxY() / static_cast<double>(window.ymax - window.ymin);
  originX_ = (static_cast<double>(cx) - static_cast<double>(window.xmin)) * scaleX;
  originY_ = (static_cast<double>(window.ymax) - static_cast<double>(cy)) * scaleY;
  radiusX_ = static_cast<double>(r) * scaleX;
  radiusY_ = -static_cast<double>(r) * scaleY;
  const double largestAngle = std::max(Magnitude(a_), Magnitude(b_)) * kRadiansPerDegree;
  const double radiusTerm = Magnitude(r) * (largestAngle + 4);
  marginX_ = kRelativeMargin * std::fabs(scaleX) *
             (Magnitude(cx) + radiusTerm + Magnitude(window.xmin) + Magnitude(window.xmax));
  marginY_ = kRelativeMargin * std::fabs(scaleY) *
             (Magnitude(cy) + radiusTerm + Magnitude(window.ymin) + Magnitude(window.ymax));
  // Not "<": a margin without a value (a window without one) also goes the direct way.
  direct_ = !(marginX_ < kDirectMargin && marginY_ < kDirectMargin);
  const double start = static_cast<double>(a_) * kRadiansPerDegree;
  cos_ = std::cos(start);
  sin_ = std::sin(start);
}

Real ArcCorners::Angle(int index) const {
  if (index == 0) return a_;
  if (index == count_ - 1) return b_;
  return a_ + Real(2 * index);
}

PixelCorner ArcCorners::Direct(int index) const {
  const Real t = Radians(Angle(index));
  const Real x = cx_ + r_ * Cos(t);
  const Real y = cy_ + r_ * Sin(t);
  PixelCorner corner;
  corner.finite = IsFinite(x) && IsFinite(y);
  if (corner.finite) {
    corner.x = ScreenX(display_, x);
    corner.y = ScreenY(display_, y);
  }
  return corner;
}

PixelCorner ArcCorners::Next() {
  const int index = index_++;
  if (direct_) return Direct(index);
  double c = cos_, s = sin_;
  if (index == count_ - 1) {
    const double end = static_cast<double>(b_) * kRadiansPerDegree;
    c = std::cos(end);
    s = std::sin(end);
  } else {
    cos_ = c * kStepCos - s * kStepSin;
    sin_ = s * kStepCos + c * kStepSin;
  }
  const double pixelX = originX_ + radiusX_ * c;
  const double pixelY = originY_ + radiusY_ * s;
  const double roundedX = (pixelX + kRoundingShift) - kRoundingShift;
  const double roundedY = (pixelY + kRoundingShift) - kRoundingShift;
  const bool sureX = std::fabs(pixelX) <= kFastPixelLimit &&
                     std::fabs(pixelX - roundedX) < 0.5 - marginX_;
  const bool sureY = std::fabs(pixelY) <= kFastPixelLimit &&
                     std::fabs(pixelY - roundedY) < 0.5 - marginY_;
  if (sureX && sureY) return {static_cast<int>(roundedX), static_cast<int>(roundedY), true};
  PixelCorner corner = Direct(index);
  if (sureX) corner.x = static_cast<int>(roundedX);
  if (sureY) corner.y = static_cast<int>(roundedY);
  return corner;
}

}  // namespace gyro
