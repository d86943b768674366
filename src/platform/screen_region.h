#pragma once
// A box of the screen as it was when taken, so that pixels of it can be put back later, on
// the logical screen and, pixel for pixel at its own resolution, on the device screen.
#include <cstdint>
#include <vector>

namespace gyro {

struct ScreenRegion {
  int id = 0;
  int left = 0;
  int top = 0;
  int right = -1;  // inclusive; right < left when nothing of the box is on the screen
  int bottom = -1;
  std::vector<std::uint8_t> pixels;  // the logical pixels, row by row

  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y - top) * (right - left + 1) + (x - left)];
  }
};

}  // namespace gyro
