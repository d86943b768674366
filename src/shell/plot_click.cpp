#include "shell/plot_click.h"

#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "shell/history_keys.h"
#include "shell/key_pending.h"
#include "shell/polar_readout.h"
#include "shell/screen_layout.h"

namespace gyro {

int PollPlotClick(Shell& shell, ExtComplex& position) {
  Display& display = shell.display;
  if (!PointerInDisk(display)) return kPlotNothing;
  UpdatePolarReadout(shell);
  bool clicked = false;
  if (ButtonDown(display, 0)) {
    clicked = true;
    while (ButtonDown(display, 0)) {
    }
  }
  const ExtComplex p = PointerPosition(display);
  const bool inside = InsideUnitDisk(p);
  // Esc is claimed even after a click.
  const bool escaped = inside && KeyPending(shell, kKeyEsc);
  position = clicked ? p : ComplexZero<Real>();
  if (clicked && inside) return kPlotClicked;
  // An undo or redo ends the click as Esc does.
  if (escaped || (inside && HistoryKeyClaimed(shell))) return kPlotEscaped;
  return kPlotNothing;
}

}  // namespace gyro
