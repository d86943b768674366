/*
 * Maps world coordinates to pixels and back through the one WorldWindow kept in the Display.
 * SetWorldWindow stores the bounds, and the conversions divide by their differences, so it has to
 * be given a range that is not empty. The forward path computes an unrounded Real and rounds it
 * last; the pointer queries run the other way, from polled pixels to a complex number that is then
 * tested against the disk.
 */
#include "display/world_window.h"

#include <cmath>
#include <limits>

#include "display/mouse_layer.h"
#include "hypmath/hyperbolic_measures.h"

namespace gyro {

namespace {

// Rounds halves away from zero. Pixels beyond the signed 16-bit range are clamped to it, and a
// value without a real value becomes 0, so no caller ever sees a wrapped-around coordinate.
std::int16_t RoundToPixel(Real v) {
  const long double value = static_cast<long double>(v);
  // Must come first: comparisons with NaN are false, so it would slip past both limits into a cast
  // with no defined result.
  if (std::isnan(value)) return 0;
  constexpr long double low = std::numeric_limits<std::int16_t>::min();
  constexpr long double high = std::numeric_limits<std::int16_t>::max();
  if (value <= low) return std::numeric_limits<std::int16_t>::min();
  if (value >= high) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::round(value));
}

Real MaxX(const Display& display) { return Real(display.platform.graphics.MaxX()); }
Real MaxY(const Display& display) { return Real(display.platform.graphics.MaxY()); }

// The pixel coordinates before rounding.
Real UnroundedX(const Display& display, Real x) {
  const WorldWindow& window = display.window;
  // With a window from -2 to 2 and a largest column of 639, x = 0 gives 319.5, which rounds to
  // 320.
  return (x - window.xmin) * MaxX(display) / (window.xmax - window.xmin);
}

Real UnroundedY(const Display& display, Real y) {
  const WorldWindow& window = display.window;
  return (window.ymax - y) * MaxY(display) / (window.ymax - window.ymin);
}

}  // namespace

void SetWorldWindow(Display& display, Real ylow, Real yhigh, Real xcentre) {
  int xAspect = 1;
  int yAspect = 1;
  display.graphics().AspectRatio(xAspect, yAspect);
  const Real w = yhigh - ylow;
  // Here w is the window's height and h its width, chosen so that a world unit looks equally long
  // both ways. For ylow = -1, yhigh = 1, a 639 by 479 range and a 1:1 aspect, h is about 2.668, so
  // xmin lies about 1.334 left of xcentre.
  const Real h = w * (MaxX(display) / MaxY(display)) * (Real(xAspect) / Real(yAspect));
  WorldWindow& window = display.window;
  window.xmin = xcentre - h / Real(2);
  window.xmax = xcentre + h / Real(2);
  window.ymin = ylow;
  window.ymax = yhigh;
}

std::int16_t ScreenX(const Display& display, Real x) {
  return RoundToPixel(UnroundedX(display, x));
}

std::int16_t ScreenY(const Display& display, Real y) {
  return RoundToPixel(UnroundedY(display, y));
}

ScreenPoint ScreenPointOf(const Display& display, Real x, Real y) {
  const Real px = UnroundedX(display, x);
  const Real py = UnroundedY(display, y);
  return {RoundToPixel(px), RoundToPixel(py), static_cast<double>(px),
          static_cast<double>(py)};
}

// A length has no origin, so xmin is not subtracted as it is for a position. The horizontal scale
// is used, even for a radius.
std::int16_t ScreenLength(const Display& display, Real r) {
  const WorldWindow& window = display.window;
  return RoundToPixel(r * MaxX(display) / (window.xmax - window.xmin));
}

double PreciseLength(const Display& display, Real r) {
  const WorldWindow& window = display.window;
  return static_cast<double>(r * MaxX(display) / (window.xmax - window.xmin));
}

// Inverse of UnroundedX: pixel 0 gives xmin and the largest column gives xmax. Going through
// ScreenX and back can shift a value by up to half a pixel, or more where it was clamped.
Real WorldX(const Display& display, int px) {
  const WorldWindow& window = display.window;
  return Real(px) * (window.xmax - window.xmin) / MaxX(display) + window.xmin;
}

Real WorldY(const Display& display, int py) {
  const WorldWindow& window = display.window;
  return window.ymax - Real(py) * (window.ymax - window.ymin) / MaxY(display);
}

std::int16_t ScreenXOf(const Display& display, ExtComplex z) { return ScreenX(display, ReOf(z)); }
std::int16_t ScreenYOf(const Display& display, ExtComplex z) { return ScreenY(display, ImOf(z)); }

ExtComplex PointerPosition(Display& display) {
  // Two reads: the pair can straddle a movement of the mouse.
  const int x = PointerX(display);
  const int y = PointerY(display);
  return MakeComplex(WorldX(display, x), WorldY(display, y));
}

// The pointer is polled afresh on each call, so this and PointerWellInside can answer for
// different positions when called in turn.
bool PointerInDisk(Display& display) { return InsideUnitDisk(PointerPosition(display)); }

bool PointerWellInside(Display& display) { return WellInside(PointerPosition(display)); }

}  // namespace gyro
