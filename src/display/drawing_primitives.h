#pragma once
// Drawing in world coordinates with the graphics library's current colour and write mode.
// Nothing is drawn at a coordinate that has no finite value (undefined or infinite points,
// non-finite reals), so noise never reaches the screen. Given shapes to note in, each drawing
// adds the calls it made to them (lines and arcs are polylines, with the positions of their
// corners before rounding).
#include <vector>

#include "display/display.h"
#include "display/drawn_shapes.h"
#include "hypmath/build_types.h"

namespace gyro {

void DrawWorldLine(Display& display, Real x1, Real y1, Real x2, Real y2,
                   DrawnShapes* noted = nullptr);
// A negative radius draws nothing.
void DrawWorldCircle(Display& display, Real cx, Real cy, Real r, DrawnShapes* noted = nullptr);
// A polygon through the angles of ArcVertexAngles(a, b), in degrees: one polyline through
// each run of corners that have a finite position.
void DrawWorldArc(Display& display, Real cx, Real cy, Real a, Real b, Real r,
                  DrawnShapes* noted = nullptr);

// The vertex angles of an arc polygon: the angles are put in increasing order, then a,
// a + 2, a + 4, ... while below b, and finally b; so b - a <= 2 gives the single chord a, b.
// An arc of more than one full turn is drawn as one full turn; non-finite angles give none.
std::vector<Real> ArcVertexAngles(Real a, Real b);

void DrawSegment(Display& display, ExtComplex z1, ExtComplex z2, DrawnShapes* noted = nullptr);
void DrawCircle(Display& display, ExtComplex z, Real r, DrawnShapes* noted = nullptr);
void DrawArc(Display& display, ExtComplex z, Real a, Real b, Real r,
             DrawnShapes* noted = nullptr);

// The 3 x 3 marker of a point: centre in colour, the four neighbours in its dark or bright
// partner, dark grey corners. Ignores the write mode; leaves the fill style solid dark grey.
void DrawPointMarker(Display& display, ExtComplex z, int colour);
// The white point marker at the disk's centre. It lies under whatever is drawn in the disk:
// it takes only the pixels of its square that show the background colour, so it can be drawn
// again after any erase without covering what is drawn over it.
void DrawCentreMarker(Display& display);
// Whether a pixel of the centre marker's square shows the background colour, which only
// an erase leaves there.
bool CentreMarkerErased(const Display& display);
// The black disk with the white centre marker.
void DrawDisk(Display& display);

// The geodesic segment from p to q, as an arc or a straight segment.
void DrawSegmentArc(Display& display, ExtComplex p, ExtComplex q, DrawnShapes* noted = nullptr);

}  // namespace gyro
