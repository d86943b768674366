#pragma once
// Drawing in world coordinates with the graphics library's current colour and write mode.
#include "display/display.h"
#include "hypmath/build_types.h"

namespace gyro {

void DrawWorldLine(Display& display, Real x1, Real y1, Real x2, Real y2);
void DrawWorldCircle(Display& display, Real cx, Real cy, Real r);
// A polygon through the angles a, a + 2, a + 4, ... (< b) and b, in degrees.
void DrawWorldArc(Display& display, Real cx, Real cy, Real a, Real b, Real r);

void DrawSegment(Display& display, ExtComplex z1, ExtComplex z2);  // nothing if undefined
void DrawCircle(Display& display, ExtComplex z, Real r);
void DrawArc(Display& display, ExtComplex z, Real a, Real b, Real r);

// The 3 x 3 marker of a point; leaves the fill style solid dark grey.
void DrawPointMarker(Display& display, ExtComplex z, int colour);
// The black disk with the white origin marker.
void DrawDisk(Display& display);

// The geodesic segment from p to q, as an arc or a straight segment.
void DrawSegmentArc(Display& display, ExtComplex p, ExtComplex q);

}  // namespace gyro
