#pragma once
// What a point's drawing left on the screen: the box its label and marker take, with the
// pixels in it. Whatever is drawn there later runs over the point and changes them.
#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"

namespace gyro {

class PointMark {
 public:
  // The box from (left, top) to (right, bottom), both included, as far as it is on the screen.
  void Take(const Framebuffer& screen, int left, int top, int right, int bottom);
  // The same box again, as it is now.
  void Retake(const Framebuffer& screen);
  void Clear();
  // Whether a pixel of the box differs from what was taken; false when nothing was.
  bool Overdrawn(const Framebuffer& screen) const;
  bool Overlaps(const PointMark& other) const;

  bool Empty() const { return width_ == 0 || height_ == 0; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;  // row by row
};

}  // namespace gyro
