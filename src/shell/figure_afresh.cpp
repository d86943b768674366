#include "shell/figure_afresh.h"

#include <algorithm>

#include "display/drawing_primitives.h"
#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "objects/object_drawing.h"
#include "shell/screen_layout.h"

namespace gyro {

void DrawFigureAfresh(Display& display, ObjectContext& context, const ObjectList& objectList,
                      int top, int right) {
  Graphics& graphics = display.graphics();
  const ExtComplex centre = ComplexZero<Real>();
  const int x = ScreenXOf(display, centre), y = ScreenYOf(display, centre);
  const int reach = ScreenLength(display, Real(1)) + 1;
  const int left = std::max(0, x - reach), bottom = std::min(graphics.MaxY(), y + reach);
  top = std::max(top, y - reach);
  right = std::min(right, x + reach);
  HidePointer(display);
  graphics.SetFillStyle(FillStyle::Solid, kBlue);
  graphics.Bar(left, top, right, bottom);
  // The disk as DrawDisk leaves it on blue, without its flood fill, which would cost more
  // than the figure: the rim, and black between its leftmost and rightmost pixels of each row.
  graphics.SetColour(kBlack);
  DrawCircle(display, centre, Real(1));
  graphics.SetFillStyle(FillStyle::Solid, kBlack);
  for (int row = top; row <= bottom; ++row) graphics.FillRowBetween(row, left, right, kBlack);
  DrawCentreMarker(display);
  ShowPointer(display);
  ShowAllObjects(context, objectList);
}

void DrawFigureAfresh(Shell& shell) {
  const TextBox& message = shell.messageBox;
  // A box's frame starts 5 pixels left of its text.
  const int menusLeft = MenuItem(0, shell.menus[kMainMenu]).x - 5;
  DrawFigureAfresh(shell.display, shell.objectContext, shell.objectList,
                   message.y + message.height + 1, menusLeft - 1);
}

}  // namespace gyro
