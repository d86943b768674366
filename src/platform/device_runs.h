#pragma once
// Where the device rasteriser's pixels go: runs along a row or down a column, already clipped
// to the screen. A painter writes them in a colour, plain or in exclusive-or, and keeps the box
// of what changed; a collector lists them as pixel indices.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/pixel_run.h"
#include "platform/raster.h"

namespace gyro {

// A run's length fixed when compiled, for the common stroke widths.
template <int count>
using StrokeCount = std::integral_constant<int, count>;
// Pixels side by side along a row.
using Contiguous = std::integral_constant<std::ptrdiff_t, 1>;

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
    if (Paint(static_cast<std::size_t>(y) * width_ + x1, x2 - x1 + 1, Contiguous{}))
      Include({x1, y, x2, y});
  }
  void Column(int x, int y1, int y2) {
    if (Paint(static_cast<std::size_t>(y1) * width_ + x, y2 - y1 + 1, std::ptrdiff_t{width_}))
      Include({x, y1, x, y2});
  }
  // count pixels from index on, stride apart, all on the screen; whether any changed. A
  // count known when compiled (StrokeCount) unrolls the loop; side by side (Contiguous), the
  // pixels are written a word at a time.
  template <class Count, class Stride>
  bool Paint(std::size_t index, Count count, Stride stride) {
    if constexpr (std::is_same_v<Stride, Contiguous>) {
      std::uint8_t* const p = pixels_ + index;
      if (exclusiveOr_) {
        pixel_run::Flip(p, count, colour_);
        return colour_ != 0;
      }
      const bool changed = pixel_run::AnyDiffers(p, count, colour_);
      pixel_run::Fill(p, count, colour_);
      return changed;
    }
    // In locals: a byte written could be any member, as far as the compiler knows.
    std::uint8_t* const p = pixels_ + index;
    const std::uint8_t colour = colour_;
    if (exclusiveOr_) {
      for (int i = 0; i < count; ++i) p[i * stride] ^= colour;
      return colour != 0;  // every pixel changes, or none
    }
    bool changed = false;
    for (int i = 0; i < count; ++i) {
      changed |= p[i * stride] != colour;
      p[i * stride] = colour;
    }
    return changed;
  }
  // Paint without telling whether anything changed, for once something has: no pixel need be
  // read first.
  template <class Count, class Stride>
  void Fill(std::size_t index, Count count, Stride stride) {
    if (exclusiveOr_) {
      Paint(index, count, stride);
      return;
    }
    if constexpr (std::is_same_v<Stride, Contiguous>) {
      pixel_run::Fill(pixels_ + index, count, colour_);
      return;
    }
    std::uint8_t* const p = pixels_ + index;
    const std::uint8_t colour = colour_;
    for (int i = 0; i < count; ++i) p[i * stride] = colour;
  }
  void Include(const DeviceRect& box) {
    if (changed_.Empty()) {
      changed_ = box;
      return;
    }
    changed_.left = std::min(changed_.left, box.left);
    changed_.top = std::min(changed_.top, box.top);
    changed_.right = std::max(changed_.right, box.right);
    changed_.bottom = std::max(changed_.bottom, box.bottom);
  }
  // Holds every changed pixel; a run counts whole when any of its pixels changed.
  const DeviceRect& Changed() const { return changed_; }

 private:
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
    Paint(static_cast<std::size_t>(y) * width + x1, x2 - x1 + 1, Contiguous{});
  }
  void Column(int x, int y1, int y2) {
    Paint(static_cast<std::size_t>(y1) * width + x, y2 - y1 + 1, std::ptrdiff_t{width});
  }
  template <class Count, class Stride>
  bool Paint(std::size_t index, Count count, Stride stride) {
    for (int i = 0; i < count; ++i) out.push_back(static_cast<int>(index + i * stride));
    return count > 0;
  }
  template <class Count, class Stride>
  void Fill(std::size_t index, Count count, Stride stride) {
    Paint(index, count, stride);
  }
  void Include(const DeviceRect&) {}
};

}  // namespace gyro
