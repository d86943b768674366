/*
 * Loads the drawing, then sets the operations message without asking how the load went.
 */
#include "app/drawing_at_start.h"

#include "files/load_drawing.h"
#include "operations/operation_group_loop.h"

namespace gyro {

void LoadDrawingAtStart(Shell& shell, const std::string& drawing) {
  LoadDrawing(shell, drawing);
  SetMessage(shell.display, kBackToOperationsMessage, shell.messageBox);
}

}  // namespace gyro
