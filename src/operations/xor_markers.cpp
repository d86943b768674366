/*
 * Draws a cross or a geodesic by switching Graphics to exclusive-or for the strokes, with the
 * pointer hidden meanwhile.
 */
#include "operations/xor_markers.h"

#include "display/drawing_primitives.h"
#include "display/mouse_layer.h"

namespace gyro {

void DrawCrossXor(Display& display, ExtComplex z) {
  Graphics& graphics = display.graphics();
  const ExtComplex across = MakeComplex(Real(0.05), Real(0));
  const ExtComplex up = MakeComplex(Real(0), Real(0.05));
  HidePointer(display);
  graphics.SetWriteMode(WriteMode::ExclusiveOr);
  graphics.SetColour(PaletteIndex(Colour::Yellow));
  // Both strokes use one colour, so where they cross the pixels are combined with it twice and
  // keep the figure's own colour.
  DrawSegment(display, CSub(z, across), CAdd(z, across));
  DrawSegment(display, CSub(z, up), CAdd(z, up));
  graphics.SetWriteMode(WriteMode::Copy);
  ShowPointer(display);
}

void DrawXorGeodesic(Display& display, ExtComplex z1, ExtComplex z2, Colour colour) {
  Graphics& graphics = display.graphics();
  HidePointer(display);
  graphics.SetWriteMode(WriteMode::ExclusiveOr);
  graphics.SetColour(PaletteIndex(colour));
  DrawSegmentArc(display, z1, z2);
  ShowPointer(display);
  graphics.SetWriteMode(WriteMode::Copy);
}

}  // namespace gyro
