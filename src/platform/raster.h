#pragma once
// The pixel sets of the outline primitives and the rows of filled shapes, clipped to the
// screen. Any int coordinates are accepted: the work done depends on the screen's size, not
// on how far outside it a shape reaches.
#include <algorithm>
#include <vector>

#include "platform/framebuffer.h"

namespace gyro {

// On-screen pixels as y * kScreenWidth + x.
using PixelList = std::vector<int>;

// One row of a filled shape, already clipped: x1 <= x2.
struct Span {
  int y;
  int x1;
  int x2;
};

// Removes duplicates, so that an exclusive-or outline touches each pixel once.
void SortUnique(PixelList& pixels);

// Calls plot(y * kScreenWidth + x) once for each on-screen pixel of the line: one pixel per
// step along the major axis, the minor coordinate rounded (halves up). Both orders of the end
// points give the same pixels. Defined below, so that the plotting inlines into the loop.
template <class Plot>
void RasterLine(int x1, int y1, int x2, int y2, Plot plot);
void RasterLine(int x1, int y1, int x2, int y2, PixelList& out);
void RasterRectangle(int x1, int y1, int x2, int y2, PixelList& out);
// A negative radius draws nothing; radius 0 is the centre pixel.
void RasterCircle(int cx, int cy, int radius, PixelList& out);
// The outline pixels whose angle (degrees, counter-clockwise, 0 to the right, measured on
// the ellipse's parameter) lies from startAngle counter-clockwise to endAngle. A sweep of
// 360 or more, or equal angles 360 apart, is the whole ellipse.
void RasterEllipseArc(int cx, int cy, int startAngle, int endAngle, int xRadius, int yRadius,
                      PixelList& out);
void RasterFullEllipse(int cx, int cy, int xRadius, int yRadius, PixelList& out);
// The rows inside the ellipse, up to its outline.
void EllipseSpans(int cx, int cy, int xRadius, int yRadius, std::vector<Span>& out);
// The rows of the rectangle with corners (x1, y1) and (x2, y2) in any order.
void BarSpans(int x1, int y1, int x2, int y2, std::vector<Span>& out);

namespace raster_detail {

// Steps along one axis over [from, to] of the screen's range, with the other coordinate
// minor0 + floor((2 dMinor (major - major0) + dMajor) / (2 dMajor)) kept as a quotient and
// remainder, so that each step costs an addition; dMajor > 0 and |dMinor| <= dMajor.
template <class Plot>
void StepLine(long long major0, long long minor0, long long dMajor, long long dMinor,
              long long from, long long to, long long minorLast, long long majorStride,
              long long minorStride, Plot& plot) {
  if (from > to) return;
  const long long denominator = 2 * dMajor;
  const __int128 numerator = __int128(2 * dMinor) * (from - major0) + dMajor;
  __int128 quotient = numerator / denominator;
  __int128 remainder = numerator % denominator;
  if (remainder < 0) {
    remainder += denominator;
    --quotient;
  }
  long long minor = minor0 + static_cast<long long>(quotient);
  long long rest = static_cast<long long>(remainder);
  const long long step = 2 * dMinor;
  for (long long major = from; major <= to; ++major) {
    if (minor >= 0 && minor <= minorLast) {
      plot(static_cast<int>(major * majorStride + minor * minorStride));
    }
    rest += step;
    if (rest >= denominator) {
      rest -= denominator;
      ++minor;
    } else if (rest < 0) {
      rest += denominator;
      --minor;
    }
  }
}

}  // namespace raster_detail

template <class Plot>
void RasterLine(int x1, int y1, int x2, int y2, Plot plot) {
  constexpr long long kLastX = kScreenWidth - 1;
  constexpr long long kLastY = kScreenHeight - 1;
  long long dx = static_cast<long long>(x2) - x1;
  long long dy = static_cast<long long>(y2) - y1;
  // Stepping only over the screen's columns or rows keeps far-away lines cheap.
  if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
    if (dx < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      dx = -dx;
      dy = -dy;
    }
    if (dx == 0) {
      if (x1 >= 0 && x1 <= kLastX && y1 >= 0 && y1 <= kLastY) plot(y1 * kScreenWidth + x1);
      return;
    }
    raster_detail::StepLine(x1, y1, dx, dy, std::max<long long>(x1, 0),
                            std::min<long long>(x2, kLastX), kLastY, 1, kScreenWidth, plot);
  } else {
    if (dy < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      dx = -dx;
      dy = -dy;
    }
    raster_detail::StepLine(y1, x1, dy, dx, std::max<long long>(y1, 0),
                            std::min<long long>(y2, kLastY), kLastX, kScreenWidth, 1, plot);
  }
}

}  // namespace gyro
