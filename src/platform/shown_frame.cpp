#include "platform/shown_frame.h"

#include <algorithm>
#include <cstring>

namespace gyro {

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
  // Every picture column as wide in the window, as at a whole scale: written by a plainer loop.
  uniformSpan_ = width_ > 0 && image.width % width_ == 0 ? image.width / width_ : 0;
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
  if (bytes == 4 && x0 == columnStart_[static_cast<std::size_t>(first)] &&
      x1 == columnStart_[static_cast<std::size_t>(last) + 1]) {
    // Each picture pixel looked up once and written over the window columns it covers.
    std::uint8_t* out = row;
    if (uniformSpan_ == 1) {
      for (int x = first; x <= last; ++x, out += 4) {
        std::memcpy(out, &window.colours[source[x] & 15], 4);
      }
    } else if (uniformSpan_ == 2) {
      for (int x = first; x <= last; ++x, out += 8) {
        const std::uint64_t colour = window.colours[source[x] & 15];
        const std::uint64_t pair = colour | (colour << 32);
        std::memcpy(out, &pair, 8);
      }
    } else {
      for (int x = first; x <= last; ++x) {
        const std::uint32_t colour = window.colours[source[x] & 15];
          const int span = columnStart_[static_cast<std::size_t>(x) + 1] -
                         columnStart_[static_cast<std::size_t>(x)];
        for (int j = 0; j < span; ++j, out += 4) std::memcpy(out, &colour, 4);
      }
    }
  } else {
    ConvertMapped(source, x0, x1, bytes, window.colours, row);
  }
  const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * bytes;
  for (int wy = y0 + 1; wy < y1; ++wy) {
    std::memcpy(row + static_cast<std::ptrdiff_t>(wy - y0) * window.pitch, row, rowBytes);
  }
}

void ShownFrame::ConvertMapped(const std::uint8_t* source, int x0, int x1, int bytes,
                               const std::array<std::uint32_t, 16>& colours,
                               std::uint8_t* row) const {
  const int* columns = columnSource_.data() + (x0 - image_.x);
  std::uint8_t* at = row;
  for (int i = 0; i < x1 - x0; ++i, at += bytes) {
    const std::uint32_t colour = colours[source[columns[i]] & 15];
    // Little-endian: the pixel's bytes are the value's low bytes in order.
    for (int b = 0; b < bytes; ++b) at[b] = static_cast<std::uint8_t>(colour >> (8 * b));
  }
}

PixelRectangle ShownFrame::Show(const std::uint8_t* next, const PictureRectangle& part,
                                WindowPixels& window) {
  PixelRectangle written;
  if (width_ == 0 || height_ == 0 || image_.width <= 0 || image_.height <= 0) return written;
  if (whole_) {
    whole_ = false;
    std::memcpy(shown_.data(), next, shown_.size());
    for (int y = 0; y < height_; ++y) ConvertRun(next, y, 0, width_ - 1, window);
    const int x0 = std::max(image_.x, 0), y0 = std::max(image_.y, 0);
    const int x1 = std::min(image_.x + image_.width, window.width);
    const int y1 = std::min(image_.y + image_.height, window.height);
    if (x0 < x1 && y0 < y1) written = {x0, y0, x1 - x0, y1 - y0};
    return written;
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
    // Eight pixels at a time: a run is a stretch of blocks that differ, with at most one
    // equal block inside; the few equal pixels converted with it cost less than a new run.
    const int blocks = (right - left) / 8 + 1;
    const auto differs = [&](int block) {
      const int from = left + 8 * block;
      if (from + 8 > right + 1) {
        const auto length = static_cast<std::size_t>(right + 1 - from);
        return std::memcmp(now + from, before + from, length) != 0;
      }
      std::uint64_t one, other;
      std::memcpy(&one, now + from, 8);
      std::memcpy(&other, before + from, 8);
      return one != other;
    };
    int block = 0;
    while (block < blocks) {
      if (!differs(block)) {
        ++block;
        continue;
      }
      const int firstBlock = block;
      int lastBlock = block++;
      while (block < blocks && (differs(block) || (block + 1 < blocks && differs(block + 1)))) {
        lastBlock = differs(block) ? block : block + 1;
        block = lastBlock + 1;
      }
      int first = left + 8 * firstBlock;
      int last = std::min(right, left + 8 * lastBlock + 7);
      while (now[first] == before[first]) ++first;
      while (now[last] == before[last]) --last;
      ConvertRun(next, y, first, last, window);
      std::memcpy(before + first, now + first, static_cast<std::size_t>(last - first + 1));
      minX = std::min(minX, first);
      maxX = std::max(maxX, last);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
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
