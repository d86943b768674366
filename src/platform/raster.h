#pragma once
// The pixel sets of the outline primitives and the rows of filled shapes, clipped to the
// screen. Any int coordinates are accepted: the work done depends on the screen's size, not
// on how far outside it a shape reaches.
#include <algorithm>
#include <array>
#include <type_traits>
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
// points give the same pixels. Defined below, so that the plotting inlines into the loop; the
// plot is a local copy there (which keeps its state in registers, out of reach of the pixel
// writes) and is handed back with its state.
template <class Plot>
Plot RasterLine(int x1, int y1, int x2, int y2, Plot plot);
void RasterLine(int x1, int y1, int x2, int y2, PixelList& out);
// The pixels of the line from each corner (anything with int members x and y) to the next,
// chord after chord, each chord's as RasterLine gives them: a corner two chords share comes
// twice. A chord on the screen with long runs comes to plot.Run(first, count, stride) as runs
// of count pixels first, first + stride, ... along its major axis (stride 1 for a flat chord,
// kScreenWidth for a steep one, as an integral constant); other pixels come to plot(pixel).
template <class Corner, class Plot>
Plot RasterPolyline(const Corner* corners, int count, Plot plot);
void RasterRectangle(int x1, int y1, int x2, int y2, PixelList& out);
// A negative radius draws nothing; radius 0 is the centre pixel. For each offset x of the
// octant from the top, the row nearest the circle, and the seven mirror images; plot may be
// called twice for a pixel where the images meet. Defined below, like RasterLine.
template <class Plot>
Plot RasterCircle(int cx, int cy, int radius, Plot plot);
void RasterCircle(int cx, int cy, int radius, PixelList& out);
// The outline pixels whose angle (degrees, counter-clockwise, 0 to the right, measured on
// the ellipse's parameter) lies from startAngle counter-clockwise to endAngle. A sweep of
// 360 or more, or equal angles 360 apart, is the whole ellipse.
void RasterEllipseArc(int cx, int cy, int startAngle, int endAngle, int xRadius, int yRadius,
                      PixelList& out);
void RasterFullEllipse(int cx, int cy, int xRadius, int yRadius, PixelList& out);
// The pixels of an ellipse's whole outline (y * width + x, centre (cx, cy), radii a and b)
// that RasterEllipseArc keeps for the angles from startAngle to endAngle, appended to out.
void KeepArcOfOutline(const PixelList& outline, int width, double cx, double cy, double a,
                      double b, int startAngle, int endAngle, PixelList& out);
// The rows inside the ellipse, up to its outline.
void EllipseSpans(int cx, int cy, int xRadius, int yRadius, std::vector<Span>& out);
// The rows of the rectangle with corners (x1, y1) and (x2, y2) in any order.
void BarSpans(int x1, int y1, int x2, int y2, std::vector<Span>& out);

namespace raster_detail {

struct OffsetRange {
  long long from;
  long long to;
};
// At most four ranges, increasing and apart.
struct OffsetRanges {
  std::array<OffsetRange, 4> ranges;
  int count = 0;
};
// The first count ranges clipped to [0, last], sorted and merged.
OffsetRanges ClipAndMerge(std::array<OffsetRange, 4> raw, int count, long long last);
long long IntegerSquareRoot(long long n);  // n >= 0, below 2^62
// The y >= 0 nearest the circle x^2 + y^2 = radiusSquared at offset x.
long long NearestCircleOffset(long long radiusSquared, long long x);
// The last offset of the octant from the top, where x <= y.
long long CircleOctantEnd(long long radius);

// Steps along the major axis over [from, to] (within the screen), the minor coordinate being
// minor0 + direction * floor((2 slope t + bias) / (2 dMajor)) at t = major - major0, kept as a
// quotient and remainder so that each step costs an addition; 0 <= slope <= dMajor, dMajor > 0,
// 0 <= bias < 2 dMajor. Without clipMinor every minor coordinate must lie on the screen.
template <bool clipMinor, class Plot>
Plot StepLine(long long major0, long long minor0, long long direction, long long dMajor,
              long long slope, long long bias, long long from, long long to, long long minorLast,
              long long majorStride, long long minorStride, Plot plot) {
  if (from > to) return plot;
  const long long denominator = 2 * dMajor;
  long long minor = minor0;
  long long rest = bias;
  const long long offset = from - major0;
  // A line that starts on the screen starts exactly at its first end; one that starts off it
  // needs a division, in 64 bits when it fits, as it does for every line near the screen.
  if (offset != 0 && offset < (1LL << 30) && slope < (1LL << 30)) {
    const long long numerator = 2 * slope * offset + bias;
    minor += direction * (numerator / denominator);
    rest = numerator % denominator;
  } else if (offset != 0) {
    const __int128 numerator = __int128(2 * slope) * offset + bias;
    minor += direction * static_cast<long long>(numerator / denominator);
    rest = static_cast<long long>(numerator % denominator);
  }
  const long long step = 2 * slope;
  const long long minorMove = direction * minorStride;
  long long pixel = from * majorStride + minor * minorStride;
  if (!clipMinor) {
    // The loop most lines take: counted down, the pixel handed on as it is (a plot that
    // takes a pointer-sized index needs no widening), nothing else kept.
    for (long long left = to - from + 1; left > 0; --left) {
      plot(pixel);
      pixel += majorStride;
      rest += step;
      if (rest >= denominator) {
        rest -= denominator;
        pixel += minorMove;
      }
    }
    return plot;
  }
  for (long long major = from; major <= to; ++major) {
    if (static_cast<unsigned long long>(minor) <= static_cast<unsigned long long>(minorLast)) {
      plot(static_cast<int>(pixel));
    }
    pixel += majorStride;
    rest += step;
    if (rest >= denominator) {
      rest -= denominator;
      minor += direction;
      pixel += minorMove;
    }
  }
  return plot;
}

// The line from (major1, minor1) to (major2, minor2) with major1 <= major2 and
// |minor2 - minor1| <= major2 - major1 > 0, rounded halves towards larger minor coordinates.
template <class Plot>
Plot StepAlong(long long major1, long long minor1, long long major2, long long minor2,
               long long majorLast, long long minorLast, long long majorStride,
               long long minorStride, Plot plot) {
  const long long dMajor = major2 - major1;
  const long long dMinor = minor2 - minor1;
  // Falling lines step the other way, with halves still rounded upwards: floor becomes ceil.
  const long long direction = dMinor < 0 ? -1 : 1;
  const long long slope = dMinor < 0 ? -dMinor : dMinor;
  const long long bias = dMinor < 0 ? dMajor - 1 : dMajor;
  const long long from = std::max(major1, 0LL), to = std::min(major2, majorLast);
  const bool onScreen = major1 >= 0 && major2 <= majorLast && minor1 >= 0 && minor1 <= minorLast &&
                        minor2 >= 0 && minor2 <= minorLast;
  if (onScreen) {  // the minor coordinate runs between its ends, on the screen
    return StepLine<false>(major1, minor1, direction, dMajor, slope, bias, from, to, minorLast,
                           majorStride, minorStride, plot);
  }
  return StepLine<true>(major1, minor1, direction, dMajor, slope, bias, from, to, minorLast,
                        majorStride, minorStride, plot);
}

// Finding a run and writing it as words costs more than a few single steps (measured: runs
// of 2 and 3 cost more than stepping, of 6 less).
constexpr unsigned kShortestRuns = 6;

// The line from (major1, minor1) to (major2, minor2), with StepAlong's conditions and wholly
// on a screen below 2^31 pixels across, handed on as runs along the major axis: run.Run(first,
// count, majorStride) for the count pixels that share a minor coordinate. When its runs are
// shorter than kShortestRuns it goes pixel by pixel to run(pixel) instead, and once
// run.Changed() to run.Write(pixel) where the plot has one. A run is as long as the steps
// that take the remainder past the denominator, and after each move of the minor coordinate
// the remainder is below one step: a run is then "whole" steps long or one more, found with
// one comparison, not a division.
template <class MajorStride, class Run>
Run StepRuns(long long major1, long long minor1, long long major2, long long minor2,
             MajorStride majorStride, long long minorStride, Run run) {
  const long long dMajor = major2 - major1;
  const long long dMinor = minor2 - minor1;
  long long pixel = major1 * majorStride + minor1 * minorStride;
  long long left = dMajor + 1;
  if (dMinor == 0) {
    run.Run(pixel, left, majorStride);
    return run;
  }
  // As in StepAlong: falling lines step the other way, halves still rounded upwards.
  const long long minorMove = dMinor < 0 ? -minorStride : minorStride;
  const auto step = static_cast<unsigned>(2 * (dMinor < 0 ? -dMinor : dMinor));
  const auto denominator = static_cast<unsigned>(2 * dMajor);
  auto rest = static_cast<unsigned>(dMinor < 0 ? dMajor - 1 : dMajor);
  const unsigned whole = denominator / step;
  if (whole < kShortestRuns) {
    auto advance = [&] {
      pixel += majorStride;
      rest += step;
      if (rest >= denominator) {
        rest -= denominator;
        pixel += minorMove;
      }
    };
    if constexpr (requires { run.Write(pixel); }) {
      // A plot that only needs to know whether anything changed writes the rest without
      // reading them, in a loop of its own that asks nothing more.
      for (; left > 0 && !run.Changed(); --left, advance()) run(pixel);
      for (; left > 0; --left, advance()) run.Write(pixel);
    } else {
      for (; left > 0; --left, advance()) run(pixel);
    }
    return run;
  }
  long long count = (denominator - rest + step - 1) / step;
  for (;;) {
    if (count >= left) {
      run.Run(pixel, left, majorStride);
      return run;
    }
    run.Run(pixel, count, majorStride);
    left -= count;
    pixel += count * majorStride + minorMove;
    rest += static_cast<unsigned>(count) * step - denominator;
    count = rest + whole * step >= denominator ? whole : whole + 1;
  }
}

// A chord wholly on the screen, as StepRuns hands it on.
template <class Plot>
Plot ChordRuns(int x1, int y1, int x2, int y2, Plot plot) {
  using Along = std::integral_constant<long long, 1>;
  using Down = std::integral_constant<long long, kScreenWidth>;
  const int dx = x2 - x1, dy = y2 - y1;
  if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
    if (dx < 0) std::swap(x1, x2), std::swap(y1, y2);
    return StepRuns(x1, y1, x2, y2, Along{}, kScreenWidth, plot);
  }
  if (dy < 0) std::swap(x1, x2), std::swap(y1, y2);
  return StepRuns(y1, x1, y2, x2, Down{}, 1, plot);
}

}  // namespace raster_detail

template <class Corner, class Plot>
Plot RasterPolyline(const Corner* corners, int count, Plot plot) {
  if (count < 2) return plot;
  auto onScreen = [](int left, int top, int right, int bottom) {
    return left >= 0 && right < kScreenWidth && top >= 0 && bottom < kScreenHeight;
  };
  int left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, corners[i].x), right = std::max(right, corners[i].x);
    top = std::min(top, corners[i].y), bottom = std::max(bottom, corners[i].y);
  }
  // One test for the whole polyline, as most are on the screen; else one for each chord.
  const bool whole = onScreen(left, top, right, bottom);
  for (int i = 0; i + 1 < count; ++i) {
    const int x1 = corners[i].x, y1 = corners[i].y, x2 = corners[i + 1].x, y2 = corners[i + 1].y;
    if (whole || onScreen(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2))) {
      plot = raster_detail::ChordRuns(x1, y1, x2, y2, plot);
    } else {
      plot = RasterLine(x1, y1, x2, y2, plot);
    }
  }
  return plot;
}

template <class Plot>
Plot RasterCircle(int cx, int cy, int radius, Plot plot) {
  if (radius < 0) return plot;
  constexpr long long kLastX = kScreenWidth - 1;
  constexpr long long kLastY = kScreenHeight - 1;
  const long long r2 = static_cast<long long>(radius) * radius;
  const long long x0 = cx, y0 = cy;
  // A circle wholly on the screen, as most are, needs no pixel tested.
  const bool onScreen = x0 - radius >= 0 && x0 + radius <= kLastX && y0 - radius >= 0 &&
                        y0 + radius <= kLastY;
  auto put = [&plot, onScreen](long long x, long long y) {
    if (onScreen || (x >= 0 && x <= kLastX && y >= 0 && y <= kLastY)) plot(y * kScreenWidth + x);
  };
  // An offset x places pixels in the columns cx +- x and in the rows cy +- x; only offsets that
  // reach the screen are visited.
  const raster_detail::OffsetRanges visible = raster_detail::ClipAndMerge(
      {{{-x0, kLastX - x0}, {x0 - kLastX, x0}, {-y0, kLastY - y0}, {y0 - kLastY, y0}}}, 4,
      raster_detail::CircleOctantEnd(radius));
  for (int i = 0; i < visible.count; ++i) {
    long long y = raster_detail::NearestCircleOffset(r2, visible.ranges[i].from);
    for (long long x = visible.ranges[i].from; x <= visible.ranges[i].to; ++x) {
      // Along the octant the nearest row falls by at most one per column: y is the nearest
      // while y^2 - y < r^2 - x^2.
      const long long s = r2 - x * x;
      while (y > 0 && y * y - y >= s) --y;
      put(x0 + x, y0 - y);
      put(x0 - x, y0 - y);
      put(x0 + x, y0 + y);
      put(x0 - x, y0 + y);
      put(x0 + y, y0 - x);
      put(x0 - y, y0 - x);
      put(x0 + y, y0 + x);
      put(x0 - y, y0 + x);
    }
  }
  return plot;
}

template <class Plot>
Plot RasterLine(int x1, int y1, int x2, int y2, Plot plot) {
  constexpr long long kLastX = kScreenWidth - 1;
  constexpr long long kLastY = kScreenHeight - 1;
  long long dx = static_cast<long long>(x2) - x1;
  long long dy = static_cast<long long>(y2) - y1;
  // Stepping only over the screen's columns or rows keeps far-away lines cheap.
  if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
    if (dx == 0) {
      if (x1 >= 0 && x1 <= kLastX && y1 >= 0 && y1 <= kLastY) plot(y1 * kScreenWidth + x1);
      return plot;
    }
    if (dx < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    return raster_detail::StepAlong(x1, y1, x2, y2, kLastX, kLastY, 1, kScreenWidth, plot);
  }
  if (dy < 0) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  return raster_detail::StepAlong(y1, x1, y2, x2, kLastY, kLastX, kScreenWidth, 1, plot);
}

}  // namespace gyro
