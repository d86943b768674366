/*
 * Copies a changed rectangle of a palette picture into a window's pixels, enlarging or shrinking
 * it without blending. CopyScaled clips the rectangle to the picture, turns its edges into window
 * pixels with FirstWindowPixel and clips those to the window. It then goes down the window row by
 * row, mapping each pixel back to the picture, so the two mappings must agree in their rounding.
 * The row converters look up the palette and write the window's pixel format.
 */
#include "platform/scaled_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace gyro {

int FirstWindowPixel(int screen, int length, int size) {
  // The least p with floor(p * length / size) >= screen.
  const long long product = static_cast<long long>(screen) * size;
  // Rounds the quotient up, which holds for screen of 0 or more and length above 0. With 640
  // picture pixels on 960, column 1 gives (960 + 639) / 640 = 2: window pixel 1 still shows column
  // 0.
  return static_cast<int>((product + length - 1) / length);
}

namespace {

// One window row: the picture pixel of each window column looked up in the palette. The
// columns' picture pixels are worked out once per copy, not once per pixel.
void ConvertRow(const std::uint8_t* source, const int* columns, int count, int bytes,
                const std::array<std::uint32_t, 16>& colours, std::uint8_t* out) {
  if (bytes == 4) {
    for (int i = 0; i < count; ++i) {
      const std::uint32_t colour = colours[source[columns[i]] & 15];
      // Copied as bytes, since a window row need not be aligned for a 32-bit write.
      std::memcpy(out + 4 * static_cast<std::ptrdiff_t>(i), &colour, 4);
    }
    return;
  }
  for (int i = 0; i < count; ++i, out += bytes) {
    const std::uint32_t colour = colours[source[columns[i]] & 15];
    // Little-endian: the pixel's bytes are the value's low bytes in order.
    for (int b = 0; b < bytes; ++b) out[b] = static_cast<std::uint8_t>(colour >> (8 * b));
  }
}

// A row at the picture's own size: no column mapping at all.
void ConvertRowOneToOne(const std::uint8_t* source, int count, int bytes,
                        const std::array<std::uint32_t, 16>& colours, std::uint8_t* out) {
  if (bytes != 4) {
    for (int i = 0; i < count; ++i, out += bytes) {
      const std::uint32_t colour = colours[source[i] & 15];
      for (int b = 0; b < bytes; ++b) out[b] = static_cast<std::uint8_t>(colour >> (8 * b));
    }
    return;
  }
  for (int i = 0; i < count; ++i) {
    const std::uint32_t colour = colours[source[i] & 15];
    std::memcpy(out + 4 * static_cast<std::ptrdiff_t>(i), &colour, 4);
  }
}

}  // namespace

PixelRectangle CopyScaled(const IndexedPicture& picture, const PictureRectangle& part,
                          const PixelRectangle& image, WindowPixels& window) {
  PixelRectangle out;
  if (image.width <= 0 || image.height <= 0 || part.Empty() || picture.width <= 0 ||
      picture.height <= 0) {
    return out;
  }
  const int left = std::max(part.left, 0), top = std::max(part.top, 0);
  const int right = std::min(part.right, picture.width - 1);
  const int bottom = std::min(part.bottom, picture.height - 1);
  if (left > right || top > bottom) return out;
  // Each end is where the picture pixel after the part begins, so x1 and y1 are exclusive and
  // neighbouring parts neither overlap nor leave a gap. At 640 on 960, columns 1 to 2 become
  // window columns 2 to 4 of the image.
  const int x0 = std::max(image.x + FirstWindowPixel(left, picture.width, image.width), 0);
  const int x1 = std::min(image.x + FirstWindowPixel(right + 1, picture.width, image.width),
                          window.width);
  const int y0 = std::max(image.y + FirstWindowPixel(top, picture.height, image.height), 0);
  const int y1 = std::min(image.y + FirstWindowPixel(bottom + 1, picture.height, image.height),
                          window.height);
  // Shrinking can also leave a part without a window pixel: at 640 on 320, column 1 alone gives 1
  // for both ends.
  if (x0 >= x1 || y0 >= y1) return out;
  const int bytes = window.bytesPerPixel;
  const int count = x1 - x0;
  const bool oneToOne = image.width == picture.width;
  std::vector<int> columns;
  if (!oneToOne) {
    columns.resize(static_cast<std::size_t>(count));
    for (int x = x0; x < x1; ++x) {
      columns[static_cast<std::size_t>(x - x0)] = static_cast<int>(
          static_cast<long long>(x - image.x) * picture.width / image.width);
    }
  }
  // Not simply left: when the image begins left of the window, the clipped x0 lies further into
  // the picture row.
  const int firstColumn =
      static_cast<int>(static_cast<long long>(x0 - image.x) * picture.width / image.width);
  const std::size_t rowBytes = static_cast<std::size_t>(count) * bytes;
  int previousSource = -1;
  const std::uint8_t* previousRow = nullptr;
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* row = window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch +
                        static_cast<std::ptrdiff_t>(x0) * bytes;
    const int sy = static_cast<int>(static_cast<long long>(y - image.y) * picture.height /
                                    image.height);
    // When enlarging, neighbouring window rows share a picture row. previousRow points into the
    // window itself, at the last row converted, and the starting -1 matches no picture row.
    if (sy == previousSource) {
      std::memcpy(row, previousRow, rowBytes);  // the same picture row once more
      continue;
    }
    const std::uint8_t* source =
        picture.pixels + static_cast<std::ptrdiff_t>(sy) * picture.width;
    if (oneToOne) {
      ConvertRowOneToOne(source + firstColumn, count, bytes, window.colours, row);
    } else {
      ConvertRow(source, columns.data(), count, bytes, window.colours, row);
    }
    previousSource = sy;
    previousRow = row;
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  return out;
}

PixelRectangle CopyScaled(const std::uint8_t* screen, int left, int top, int right, int bottom,
                          const PixelRectangle& image, WindowPixels& window) {
  return CopyScaled(IndexedPicture{screen, kScreenWidth, kScreenHeight},
                    PictureRectangle{left, top, right, bottom}, image, window);
}

}  // namespace gyro
