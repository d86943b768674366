/*
 * Tracks the pointer in a blocking loop and keeps one segment on the screen by XOR drawing, where
 * drawing the same segment a second time erases it. Each draw therefore needs a matching one with
 * the same end points.
 */
#include "operations/rubber_band.h"

#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "operations/xor_markers.h"
#include "shell/history_keys.h"
#include "shell/key_pending.h"
#include "shell/polar_readout.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

void WaitForLeftButtonUp(Display& display) {
  while (ButtonDown(display, 0)) {
  }
}

}  // namespace

bool RubberBand(Shell& shell, ExtComplex z0, ExtComplex& z) {
  Display& display = shell.display;
  // The click that gave z0 may still be held down and would end the stretching at once.
  WaitForLeftButtonUp(display);
  z = PointerPosition(display);
  DrawXorGeodesic(display, z0, z, Colour::Lightgray);
  bool escaped = false;
  while (!escaped && !ButtonDown(display, 0)) {
    UpdatePolarReadout(shell);
    // One reading of the pointer, so that the place tested is the place drawn.
    const ExtComplex now = PointerPosition(display);
    if (!CEqual(now, z) && WellInside(now)) {
      // Erases the old segment, so it must come before z changes.
      DrawXorGeodesic(display, z0, z, Colour::Lightgray);
      z = now;
      DrawXorGeodesic(display, z0, z, Colour::Lightgray);
    }
    if (KeyPending(shell, kKeyEsc)) escaped = true;
  }
  WaitForLeftButtonUp(display);
  DrawXorGeodesic(display, z0, z, Colour::Lightgray);
  DropHistoryKey(shell);
  return !escaped;
}

}  // namespace gyro
