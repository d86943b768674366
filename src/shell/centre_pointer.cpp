/*
 * Converts the world origin to screen coordinates, x and y separately, and moves the pointer
 * there.
 */
#include "shell/centre_pointer.h"

#include "display/mouse_layer.h"
#include "display/world_window.h"

namespace gyro {

void CentrePointer(Shell& shell) {
  const ExtComplex centre = ComplexZero<Real>();
  SetPointerPosition(shell.display, ScreenXOf(shell.display, centre),
                     ScreenYOf(shell.display, centre));
}

}  // namespace gyro
