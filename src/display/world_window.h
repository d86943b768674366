#pragma once
// Mapping between world coordinates (the complex plane, y up) and screen pixels (y down).
#include <cstdint>

#include "display/display.h"
#include "hypmath/build_types.h"
#include "platform/screen_point.h"

namespace gyro {

void SetWorldWindow(Display& display, Real ylow, Real yhigh, Real xcentre);

// Pixels are signed 16-bit, rounded halves away from zero; values beyond that range are
// clamped to it and a value without a real value gives 0.
std::int16_t ScreenX(const Display& display, Real x);
std::int16_t ScreenY(const Display& display, Real y);
// A world length (a radius) in pixels, rounded and clamped the same way.
std::int16_t ScreenLength(const Display& display, Real r);
Real WorldX(const Display& display, int px);
Real WorldY(const Display& display, int py);
std::int16_t ScreenXOf(const Display& display, ExtComplex z);
std::int16_t ScreenYOf(const Display& display, ExtComplex z);
// The pixel of (x, y) as ScreenX and ScreenY give it, with the position before rounding.
ScreenPoint ScreenPointOf(const Display& display, Real x, Real y);
// The length in pixels before ScreenLength rounds it.
double PreciseLength(const Display& display, Real r);

// The mouse pointer's position as a complex number (reads the pointer: two polls).
ExtComplex PointerPosition(Display& display);
// Strictly inside the unit circle, and strictly inside radius 0.99.
bool PointerInDisk(Display& display);
bool PointerWellInside(Display& display);

}  // namespace gyro
