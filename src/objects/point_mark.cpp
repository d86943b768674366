/*
 * Copies a rectangle of screen bytes and later compares it with the screen to detect drawing over
 * it. Take clips the box before any pixels are read, and the later row copies and comparisons rely
 * on those clipped bounds.
 */
#include "objects/point_mark.h"

#include <algorithm>
#include <cstring>

namespace gyro {

void PointMark::Take(const Framebuffer& screen, int left, int top, int right, int bottom) {
  left_ = std::max(left, 0);
  top_ = std::max(top, 0);
  // Both edges are included, hence the + 1: left -3 and right 4 give left_ 0 and width 5. A box
  // wholly off the screen would come out negative, so it is held at 0.
  width_ = std::max(std::min(right, kScreenWidth - 1) - left_ + 1, 0);
  height_ = std::max(std::min(bottom, kScreenHeight - 1) - top_ + 1, 0);
  // A box off the screen holds no pixels; with no rows either, nothing reads from it.
  if (width_ == 0 || height_ == 0) {
    Clear();
    return;
  }
  Retake(screen);
}

void PointMark::Retake(const Framebuffer& screen) {
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  const Framebuffer::Pixels& all = screen.pixels();
  for (int row = 0; row < height_; ++row) {
    // The copy is packed at width_ bytes a row, while the screen advances by kScreenWidth.
    std::memcpy(pixels_.data() + row * width_, all.data() + (top_ + row) * kScreenWidth + left_,
                static_cast<std::size_t>(width_));
  }
}

void PointMark::Clear() {
  left_ = 0;
  top_ = 0;
  width_ = 0;
  height_ = 0;
  pixels_.clear();
}

bool PointMark::Overdrawn(const Framebuffer& screen) const {
  const Framebuffer::Pixels& all = screen.pixels();
  for (int row = 0; row < height_; ++row) {
    if (std::memcmp(pixels_.data() + row * width_,
                    all.data() + (top_ + row) * kScreenWidth + left_,
                    static_cast<std::size_t>(width_)) != 0) {
      return true;
    }
  }
  return false;
}

bool PointMark::Overlaps(const PointMark& other) const {
  if (width_ == 0 || other.width_ == 0) return false;
  // Boxes that merely touch do not overlap: columns 0 to 4 and 5 to 9 fail on 5 < 0 + 5.
  return left_ < other.left_ + other.width_ && other.left_ < left_ + width_ &&
         top_ < other.top_ + other.height_ && other.top_ < top_ + height_;
}

}  // namespace gyro
