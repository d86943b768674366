#include "platform/scaled_copy.h"

#include <algorithm>
#include <cstring>

namespace gyro {

int FirstWindowPixel(int screen, int length, int size) {
  // The least p with floor(p * length / size) >= screen.
  const long long product = static_cast<long long>(screen) * size;
  return static_cast<int>((product + length - 1) / length);
}

PixelRectangle CopyScaled(const std::uint8_t* screen, int left, int top, int right, int bottom,
                          const PixelRectangle& image, WindowPixels& window) {
  PixelRectangle out;
  if (image.width <= 0 || image.height <= 0 || left > right || top > bottom) return out;
  const int x0 = std::max(image.x + FirstWindowPixel(left, kScreenWidth, image.width), 0);
  const int x1 = std::min(image.x + FirstWindowPixel(right + 1, kScreenWidth, image.width),
                          window.width);
  const int y0 = std::max(image.y + FirstWindowPixel(top, kScreenHeight, image.height), 0);
  const int y1 = std::min(image.y + FirstWindowPixel(bottom + 1, kScreenHeight, image.height),
                          window.height);
  if (x0 >= x1 || y0 >= y1) return out;
  const int bytes = window.bytesPerPixel;
  const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * bytes;
  int previousSource = -1;
  const std::uint8_t* previousRow = nullptr;
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* row = window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch +
                        static_cast<std::ptrdiff_t>(x0) * bytes;
    const int sy = static_cast<int>(static_cast<long long>(y - image.y) * kScreenHeight /
                                    image.height);
    if (sy == previousSource) {
      std::memcpy(row, previousRow, rowBytes);  // the same screen row once more
      continue;
    }
    const std::uint8_t* source = screen + static_cast<std::size_t>(sy) * kScreenWidth;
    std::uint8_t* at = row;
    for (int x = x0; x < x1; ++x, at += bytes) {
      const int sx = static_cast<int>(static_cast<long long>(x - image.x) * kScreenWidth /
                                      image.width);
      const std::uint32_t colour = window.colours[source[sx] & 15];
      if (bytes == 4) {
        std::memcpy(at, &colour, 4);
      } else {
        // Little-endian: the pixel's bytes are the value's low bytes in order.
        for (int b = 0; b < bytes; ++b) at[b] = static_cast<std::uint8_t>(colour >> (8 * b));
      }
    }
    previousSource = sy;
    previousRow = row;
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  return out;
}

}  // namespace gyro
