/*
 * Finds the rectangle of the screen worth exporting and converts it to device pixels for a given
 * scale.
 */
#include "export/picture_frame.h"

#include <algorithm>

#include "platform/device_raster.h"

namespace gyro {

PictureFrame FigureFrame(const Framebuffer& screen, int backgroundColour) {
  // The bounds start inside out, so the first pixel found sets all four; right stays -1 only if
  // none is found.
  int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.Get(x, y) == backgroundColour) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, kScreenWidth, kScreenHeight};
  left = std::max(0, left - kPictureMargin);
  top = std::max(0, top - kPictureMargin);
  right = std::min(kScreenWidth - 1, right + kPictureMargin);
  bottom = std::min(kScreenHeight - 1, bottom + kPictureMargin);
  // Both bounds are inclusive, hence the + 1: figure columns 100 to 199 grow to 98 to 201, a width
  // of 104.
  return {left, top, right - left + 1, bottom - top + 1};
}

PictureFrame FrameAtScale(const PictureFrame& frame, double scale) {
  const DeviceGrid grid = DeviceGrid::AtScale(scale);
  // Sizes are differences of grid edges, which keeps them equal to the blocks PngPicture fills.
  const long long left = grid.Edge(frame.left), top = grid.Edge(frame.top);
  return {static_cast<int>(left), static_cast<int>(top),
          static_cast<int>(grid.Edge(frame.left + frame.width) - left),
          static_cast<int>(grid.Edge(frame.top + frame.height) - top)};
}

}  // namespace gyro
