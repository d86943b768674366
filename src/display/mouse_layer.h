#pragma once
// The thin layer over the mouse driver that every other part uses. ShowPointer is a
// forced show: it ends any number of earlier hides. Once MousePresent has found no driver,
// no call reaches the driver: hiding and showing do nothing, buttons are up, the pointer
// reads as (0, 0) and placing or limiting it does nothing.
// Positions are screen pixels; while graphics mode is not active they are text cells.
#include "display/display.h"

namespace gyro {

bool MousePresent(Display& display);
void ShowPointer(Display& display);
void HidePointer(Display& display);
int PointerX(Display& display);
int PointerY(Display& display);
bool ButtonDown(Display& display, int button);  // 0 left, 1 middle, 2 right; others false
void SetPointerPosition(Display& display, int x, int y);
void SetPointerRange(Display& display, int x1, int y1, int x2, int y2);

}  // namespace gyro
