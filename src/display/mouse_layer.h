#pragma once
// The thin layer over the mouse driver that every other part uses. ShowPointer is a
// forced show: it ends any number of earlier hides.
#include "display/display.h"

namespace gyro {

bool MousePresent(Display& display);
void ShowPointer(Display& display);
void HidePointer(Display& display);
int PointerX(Display& display);
int PointerY(Display& display);
bool ButtonDown(Display& display, int button);  // 0 left, 1 middle, 2 right
void SetPointerPosition(Display& display, int x, int y);
void SetPointerRange(Display& display, int x1, int y1, int x2, int y2);

}  // namespace gyro
