#pragma once
// The screen shown in a window of any size: each window pixel shows the screen pixel that the
// pointer maps it to, so the image is scaled with sharp pixels onto its place in the window.
// Only a changed rectangle of the screen is copied, into the window's own pixel format.
#include <array>
#include <cstdint>

#include "platform/framebuffer.h"

namespace gyro {

struct PixelRectangle {  // x, y, width, height; empty when width or height is 0
  int x = 0, y = 0, width = 0, height = 0;
};

// The window's pixels as SDL's surface holds them: 2, 3 or 4 bytes a pixel, rows pitch bytes
// apart; colours holds the 16 palette colours in that format.
struct WindowPixels {
  std::uint8_t* pixels = nullptr;
  int pitch = 0;
  int bytesPerPixel = 4;
  int width = 0, height = 0;
  std::array<std::uint32_t, 16> colours{};
};

// The window pixel column (or row) whose screen pixel is the first one at or after the screen
// column (row) coordinate, for an image of size pixels on length screen pixels.
int FirstWindowPixel(int screen, int length, int size);

// Copies screen pixels [left, right] x [top, bottom] (palette indices, kScreenWidth a row) to
// the image placed at `image` in the window; answers the window pixels it wrote.
PixelRectangle CopyScaled(const std::uint8_t* screen, int left, int top, int right, int bottom,
                          const PixelRectangle& image, WindowPixels& window);

}  // namespace gyro
