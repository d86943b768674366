#pragma once
// How large the screen is shown in a window: the scale a window opens at on a display, and
// the scale and place of the screen in a window of any size (aspect kept, centred, the rest
// a margin).
#include "platform/scaled_copy.h"

namespace gyro {

// Room left for the window's title bar and the desktop's panels, in display pixels.
inline constexpr int kWindowFrameAllowance = 40;

// The largest multiple of a quarter at which the 640 x 480 screen fits a display's usable
// area with room for the window's frame; at least 1, however small the display.
double OpeningScale(int usableWidth, int usableHeight);

// The scale at which the screen just fits a window of this many pixels.
double FittingScale(int windowWidth, int windowHeight);

// The screen at scale k, lround(640 k) x lround(480 k) pixels, centred in the window.
PixelRectangle CentredImage(double k, int windowWidth, int windowHeight);

}  // namespace gyro
