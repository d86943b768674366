#pragma once
// Markers drawn in exclusive-or mode over the figure: drawing one a second time in the same
// colour removes it and leaves the screen as it was. Both leave the normal write mode and
// their colour as the current one.
#include "display/display.h"
#include "hypmath/build_types.h"
#include "objects/colour.h"

namespace gyro {

// A yellow cross of two straight strokes, 0.05 either side of z.
void DrawCrossXor(Display& display, ExtComplex z);
// The geodesic segment from z1 to z2. The colour is an argument, not whatever is current:
// other drawing in between (the POLAR readout) changes the current colour, and an erase in
// another colour would leave the segment behind.
void DrawXorGeodesic(Display& display, ExtComplex z1, ExtComplex z2, Colour colour);

}  // namespace gyro
