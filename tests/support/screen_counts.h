#pragma once
// Looking at the screen the way a user would: how much of a place has a colour.
#include "platform/framebuffer.h"

namespace gyro {

// How many pixels of the rectangle (both corners included) have the colour.
inline int CountColour(const Framebuffer& screen, int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += screen.Get(x, y) == colour ? 1 : 0;
  }
  return count;
}

}  // namespace gyro
