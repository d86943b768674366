#pragma once
// The title page, closed by a key or a click and wiped from the rim of its ellipse inwards.
// It leaves Triplex size 8 as the text style.
#include "display/display.h"

namespace gyro {

void ShowTitleScreen(Display& display);

}  // namespace gyro
