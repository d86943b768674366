#pragma once
// The disk drawn again from nothing and the figure on it, as if the figure had been built
// that way: what an undo or redo shows, whatever erasing left before.
#include "shell/shell_state.h"

namespace gyro {

// The disk's square (the blue around the disk too, where erasing near the rim may have left
// black), from row top down and up to column right, is painted as the working screen starts;
// then every object is shown.
void DrawFigureAfresh(Display& display, ObjectContext& context, const ObjectList& objectList,
                      int top, int right);
// The same up to the message box above and the menus on the right, which stay as they are.
void DrawFigureAfresh(Shell& shell);

}  // namespace gyro
