#include "shell/figure_afresh.h"

#include <algorithm>

#include "display/drawing_primitives.h"
#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "objects/object_drawing.h"
#include "shell/screen_layout.h"

namespace gyro {

void DrawFigureAfresh(Shell& shell) {
  Display& display = shell.display;
  Graphics& graphics = shell.graphics();
  const ExtComplex centre = ComplexZero<Real>();
  const int x = ScreenXOf(display, centre), y = ScreenYOf(display, centre);
  const int reach = ScreenLength(display, Real(1)) + 1;
  // Up to the message box and the menus, which stay as they are.
  const TextBox& message = shell.messageBox;
  const int top = std::max(y - reach, message.y + message.height + 1);
  const int right = std::min(x + reach, MenuItem(0, shell.menus[kMainMenu]).x - 6);
  HidePointer(display);
  graphics.SetFillStyle(FillStyle::Solid, kBlue);
  graphics.Bar(std::max(0, x - reach), top, right, std::min(graphics.MaxY(), y + reach));
  DrawDisk(display);
  ShowPointer(display);
  ShowAllObjects(shell.objectContext, shell.objectList);
}

}  // namespace gyro
