#include "platform/shown_frame.h"

#include <algorithm>
#include <cstring>

namespace gyro {
namespace {

// Runs of changed pixels closer than this are converted as one: a run costs more to start
// than a few pixels do to convert.
constexpr int kRunGap = 8;

}  // namespace

void ShownFrame::Reset(int width, int height, const PixelRectangle& image) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  image_ = image;
  whole_ = true;
  shown_.assign(static_cast<std::size_t>(width_) * height_, 0);
  columnStart_.resize(static_cast<std::size_t>(width_) + 1);
  rowStart_.resize(static_cast<std::size_t>(height_) + 1);
  for (int x = 0; x <= width_; ++x) {
    columnStart_[static_cast<std::size_t>(x)] =
        image.x + FirstWindowPixel(x, std::max(width_, 1), image.width);
  }
  for (int y = 0; y <= height_; ++y) {
    rowStart_[static_cast<std::size_t>(y)] =
        image.y + FirstWindowPixel(y, std::max(height_, 1), image.height);
  }
  columnSource_.resize(static_cast<std::size_t>(std::max(image.width, 0)));
  for (int i = 0; i < image.width; ++i) {
    columnSource_[static_cast<std::size_t>(i)] =
        static_cast<int>(static_cast<long long>(i) * width_ / image.width);
  }
}

bool ShownFrame::Holds(int width, int height, const PixelRectangle& image) const {
  return width == width_ && height == height_ && image.x == image_.x && image.y == image_.y &&
         image.width == image_.width && image.height == image_.height;
}

void ShownFrame::ConvertRun(const std::uint8_t* next, int y, int first, int last,
                            WindowPixels& window) const {
  const int x0 = std::max(columnStart_[static_cast<std::size_t>(first)], 0);
  const int x1 = std::min(columnStart_[static_cast<std::size_t>(last) + 1], window.width);
  const int y0 = std::max(rowStart_[static_cast<std::size_t>(y)], 0);
  const int y1 = std::min(rowStart_[static_cast<std::size_t>(y) + 1], window.height);
  if (x0 >= x1 || y0 >= y1) return;
  const int bytes = window.bytesPerPixel;
  const std::uint8_t* source = next + static_cast<std::ptrdiff_t>(y) * width_;
  std::uint8_t* row = window.pixels + static_cast<std::ptrdiff_t>(y0) * window.pitch +
                      static_cast<std::ptrdiff_t>(x0) * bytes;
  const int* columns = columnSource_.data() + (x0 - image_.x);
  std::uint8_t* at = row;
  for (int i = 0; i < x1 - x0; ++i, at += bytes) {
    const std::uint32_t colour = window.colours[source[columns[i]] & 15];
    if (bytes == 4) {
      std::memcpy(at, &colour, 4);
    } else {
      // Little-endian: the pixel's bytes are the value's low bytes in order.
      for (int b = 0; b < bytes; ++b) at[b] = static_cast<std::uint8_t>(colour >> (8 * b));
    }
  }
  const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * bytes;
  for (int wy = y0 + 1; wy < y1; ++wy) {
    std::memcpy(row + static_cast<std::ptrdiff_t>(wy - y0) * window.pitch, row, rowBytes);
  }
}

PixelRectangle ShownFrame::Show(const std::uint8_t* next, const PictureRectangle& part,
                                WindowPixels& window) {
  PixelRectangle written;
  if (width_ == 0 || height_ == 0 || image_.width <= 0 || image_.height <= 0) return written;
  if (whole_) {
    whole_ = false;
    std::memcpy(shown_.data(), next, shown_.size());
    return CopyScaled(IndexedPicture{next, width_, height_},
                      PictureRectangle{0, 0, width_ - 1, height_ - 1}, image_, window);
  }
  const int left = std::max(part.left, 0), top = std::max(part.top, 0);
  const int right = std::min(part.right, width_ - 1);
  const int bottom = std::min(part.bottom, height_ - 1);
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::size_t offset = static_cast<std::size_t>(y) * width_;
    const std::uint8_t* now = next + offset;
    std::uint8_t* before = shown_.data() + offset;
    if (left > right || std::memcmp(now + left, before + left, right - left + 1) == 0) continue;
    int x = left;
    while (x <= right) {
      // Equal stretches are passed over eight pixels at a time.
      while (x + 8 <= right + 1 && std::memcmp(now + x, before + x, 8) == 0) x += 8;
      while (x <= right && now[x] == before[x]) ++x;
      if (x > right) break;
      const int first = x;
      int last = x;
      for (int gap = 0; x <= right && gap < kRunGap; ++x) {
        if (now[x] != before[x]) {
          last = x;
          gap = 0;
        } else {
          ++gap;
        }
      }
      ConvertRun(next, y, first, last, window);
      std::memcpy(before + first, now + first, static_cast<std::size_t>(last - first + 1));
      minX = std::min(minX, first);
      maxX = std::max(maxX, last);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
      x = last + 1;
    }
  }
  if (maxX < 0) return written;
  const int x0 = std::max(columnStart_[static_cast<std::size_t>(minX)], 0);
  const int x1 = std::min(columnStart_[static_cast<std::size_t>(maxX) + 1], window.width);
  const int y0 = std::max(rowStart_[static_cast<std::size_t>(minY)], 0);
  const int y1 = std::min(rowStart_[static_cast<std::size_t>(maxY) + 1], window.height);
  if (x0 < x1 && y0 < y1) written = {x0, y0, x1 - x0, y1 - y0};
  return written;
}

}  // namespace gyro
