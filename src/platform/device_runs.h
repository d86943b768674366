#pragma once
// Where the device rasteriser's pixels go: runs along a row or down a column, already clipped
// to the screen. A painter writes them in a colour, plain or in exclusive-or, and keeps the box
// of what changed; a collector lists them as pixel indices.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/raster.h"

namespace gyro {

struct DeviceRect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  bool Empty() const { return right < left || bottom < top; }
};

class DeviceRunPainter {
 public:
  DeviceRunPainter(std::uint8_t* pixels, int width, std::uint8_t colour, bool exclusiveOr)
      : pixels_(pixels), width_(width), colour_(colour), exclusiveOr_(exclusiveOr) {}

  void Row(int y, int x1, int x2) {
    std::uint8_t* p = pixels_ + static_cast<std::size_t>(y) * width_;
    if (Flip(p, x1, x2, 1)) Grow(x1, y, x2, y);
  }
  void Column(int x, int y1, int y2) {
    std::uint8_t* p = pixels_ + static_cast<std::size_t>(y1) * width_ + x;
    if (Flip(p, 0, y2 - y1, width_)) Grow(x, y1, x, y2);
  }
  // Holds every changed pixel; a run counts whole when any of its pixels changed.
  const DeviceRect& Changed() const { return changed_; }

 private:
  bool Flip(std::uint8_t* p, int from, int to, std::ptrdiff_t stride) const {
    if (exclusiveOr_) {
      for (int i = from; i <= to; ++i) p[i * stride] ^= colour_;
      return colour_ != 0;  // every pixel changes, or none
    }
    bool changed = false;
    for (int i = from; i <= to; ++i) {
      changed |= p[i * stride] != colour_;
      p[i * stride] = colour_;
    }
    return changed;
  }
  void Grow(int left, int top, int right, int bottom) {
    if (changed_.Empty()) {
      changed_ = {left, top, right, bottom};
      return;
    }
    changed_.left = std::min(changed_.left, left);
    changed_.top = std::min(changed_.top, top);
    changed_.right = std::max(changed_.right, right);
    changed_.bottom = std::max(changed_.bottom, bottom);
  }

  std::uint8_t* pixels_;
  int width_;
  std::uint8_t colour_;
  bool exclusiveOr_;
  DeviceRect changed_;
};

struct DevicePixelCollector {
  PixelList& out;
  int width;
  void Row(int y, int x1, int x2) {
    for (int x = x1; x <= x2; ++x) out.push_back(y * width + x);
  }
  void Column(int x, int y1, int y2) {
    for (int y = y1; y <= y2; ++y) out.push_back(y * width + x);
  }
};

}  // namespace gyro
