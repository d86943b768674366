#include "shell/pull_circle.h"

#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "shell/polar_readout.h"

namespace gyro {

void PullCircleRadius(Shell& shell, CircleObject& circle, ExtComplex c) {
  Display& display = shell.display;
  while (true) {
    UpdatePolarReadout(shell);
    // One reading serves both the test and the radius: a pointer at the rim or beyond it
    // has no distance from the centre that a circle could take.
    const ExtComplex pointer = PointerPosition(display);
    if (!WellInside(pointer)) return;
    circle.SetRadius(HypDistance(pointer, c));
    if (ButtonDown(display, 0)) return;
  }
}

}  // namespace gyro
