#pragma once
// A picture of palette indices shown in a window of any size: each window pixel shows the
// picture pixel that the pointer maps it to, so the picture is scaled with sharp pixels onto
// its place in the window (1:1 when the place has the picture's own size). Only a changed
// rectangle of the picture is copied, into the window's own pixel format.
#include <array>
#include <cstdint>

#include "platform/framebuffer.h"

namespace gyro {

struct PixelRectangle {  // x, y, width, height; empty when width or height is 0
  int x = 0, y = 0, width = 0, height = 0;
};

// Palette indices 0..15, row-major, width a row.
struct IndexedPicture {
  const std::uint8_t* pixels = nullptr;
  int width = kScreenWidth, height = kScreenHeight;
};

// Picture pixels [left, right] x [top, bottom], inclusive; empty when right < left.
struct PictureRectangle {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool Empty() const { return right < left || bottom < top; }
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

// The window pixel column (or row) whose picture pixel is the first one at or after the
// picture column (row) coordinate, for an image of size pixels on length picture pixels.
int FirstWindowPixel(int screen, int length, int size);

// Copies the part of the picture to the image placed at `image` in the window; answers the
// window pixels it wrote.
PixelRectangle CopyScaled(const IndexedPicture& picture, const PictureRectangle& part,
                          const PixelRectangle& image, WindowPixels& window);

// The same for the 640 x 480 screen, pixels [left, right] x [top, bottom].
PixelRectangle CopyScaled(const std::uint8_t* screen, int left, int top, int right, int bottom,
                          const PixelRectangle& image, WindowPixels& window);

}  // namespace gyro
