#pragma once
// Looking at a point marker the way a user would: its 3 x 3 pixels, row by row.
#include <vector>

#include "platform/framebuffer.h"

namespace gyro {

// The pixels of the square about (x, y).
inline std::vector<int> MarkerPixels(const Framebuffer& screen, int x, int y) {
  std::vector<int> pixels;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) pixels.push_back(screen.Get(x + dx, y + dy));
  }
  return pixels;
}

// A whole marker of the colour: the colour in the middle, its dark or bright partner beside
// it, dark grey in the corners.
inline std::vector<int> WholeMarker(int colour) {
  const int p = colour >= 8 ? colour - 8 : colour + 8;
  const int g = 8;
  return {g, p, g, p, colour, p, g, p, g};
}

}  // namespace gyro
