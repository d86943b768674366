#pragma once
// The primitives on a device screen of any size: the logical screen's pixels drawn at a
// scale k, handed to a sink (device_runs.h) as runs along rows and columns. Like the logical
// rasteriser, every pixel set is a pure function of its arguments and is clipped to the
// screen at a cost that does not depend on how far outside it a shape reaches.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/device_outline.h"
#include "platform/device_runs.h"
#include "platform/raster.h"

namespace gyro {

// The device screen's size and where the logical pixels fall on it.
struct DeviceGrid {
  double scale = 1;
  int width = kScreenWidth;
  int height = kScreenHeight;

  static DeviceGrid AtScale(double k);
  // The first device column (or row) of logical column x; x's block runs up to Edge(x + 1) - 1.
  long long Edge(long long x) const;
  // The device position of a logical position, both measured at pixel centres.
  double Position(double logical) const { return (logical + 0.5) * scale - 0.5; }
  // The device pixel nearest a logical position, held far enough off the screen that no sum
  // overflows.
  long long Nearest(double logical) const;
  // Device lines, curves and text strokes are this many pixels wide.
  int StrokeWidth() const;
};

namespace device_raster_detail {

// Far enough off any device screen, near enough that sums of a few stay in range.
constexpr long long kFar = 1LL << 40;
inline long long Hold(long long v) { return std::clamp(v, -kFar, kFar); }
// The offset of a stroke's first pixel across it, centred on the thin line.
inline int FirstOffset(int strokeWidth) { return -(strokeWidth - 1) / 2; }

template <class Sink>
void Row(const DeviceGrid& grid, long long y, long long x1, long long x2, Sink& sink) {
  if (y < 0 || y >= grid.height) return;
  x1 = std::max(x1, 0LL), x2 = std::min(x2, grid.width - 1LL);
  if (x1 <= x2) sink.Row(static_cast<int>(y), static_cast<int>(x1), static_cast<int>(x2));
}

template <class Sink>
void Column(const DeviceGrid& grid, long long x, long long y1, long long y2, Sink& sink) {
  if (x < 0 || x >= grid.width) return;
  y1 = std::max(y1, 0LL), y2 = std::min(y2, grid.height - 1LL);
  if (y1 <= y2) sink.Column(static_cast<int>(x), static_cast<int>(y1), static_cast<int>(y2));
}

// std::llround for a long double within range of a long long, without the library call: the
// truncation is exact, and so is the difference from it.
inline long long Round(long double v) {
  const long long whole = static_cast<long long>(v);
  const long double rest = v - static_cast<long double>(whole);
  return rest >= 0.5L ? whole + 1 : rest <= -0.5L ? whole - 1 : whole;
}

// The rows of one column (or the columns of one row) of an ellipse's outline: the run nearer
// the start and the one past the centre, one run where they meet; an empty run has
// from > to.
struct OutlineRuns {
  long long from1 = 1, to1 = 0, from2 = 1, to2 = 0;
  bool Holds(long long v) const { return (v >= from1 && v <= to1) || (v >= from2 && v <= to2); }
};

inline OutlineRuns RunsAbout(long double centre, long double half, int first, int strokeWidth) {
  OutlineRuns runs;
  const long double near = centre - half, far = centre + half;
  if (near > -kFar && near < kFar) {
    runs.from1 = Round(near) + first;
    runs.to1 = runs.from1 + strokeWidth - 1;
  }
  if (far > -kFar && far < kFar) {
    runs.from2 = Round(far) + first;
    runs.to2 = runs.from2 + strokeWidth - 1;
  }
  if (runs.from1 <= runs.to1 && runs.from2 <= runs.to2 && runs.from2 <= runs.to1 + 1) {
    runs.to1 = std::max(runs.to1, runs.to2);
    runs.from2 = 1, runs.to2 = 0;
  }
  return runs;
}

// RunsAbout(centre, radius * sqrt(1 - t^2)) with t = (at - from) / along, worked out in double
// and answered only where double is sure to round as long double does: false near a half, near
// the tangent (where the root magnifies every error) and far off.
inline bool RunsAboutInDouble(double at, double from, double along, double centre, double radius,
                              int first, int strokeWidth, OutlineRuns& runs) {
  if (!(along > 0)) return false;
  const double t = (at - from) / along;
  const double d = 1 - t * t;
  if (!(d > 1e-6) || std::abs(centre) > 1e9 || radius > 1e9) return false;
  const double root = std::sqrt(d);
  const double half = radius * root;
  // The error of d is below 1e-15, of the root below that over 2 sqrt(d), and each sum adds
  // an ulp: a generous bound on how far half, centre - half and centre + half may lie from the
  // long double values. It is kept times the root, so that no division is needed.
  const double errorTimesRoot =
      radius * 1e-15 + ((std::abs(centre) + radius) * 1e-15 + 1e-12) * root;
  const double near = centre - half, far = centre + half;
  // The floor of a v within 2e9 of 0, exactly, without the library's call.
  auto floorOf = [](double v) {
    const auto whole = static_cast<long long>(v);  // towards 0
    return whole - (static_cast<double>(whole) > v ? 1 : 0);
  };
  const long long nearFloor = floorOf(near), farFloor = floorOf(far);
  auto sure = [errorTimesRoot, root](double v, long long vFloor) {
    const double offHalf = std::abs(v - static_cast<double>(vFloor) - 0.5);
    return offHalf * root > errorTimesRoot;
  };
  if (!sure(near, nearFloor) || !sure(far, farFloor)) return false;
  // Away from the half, v + 0.5 rounds down to where v does, plus one past the half.
  runs = {};
  runs.from1 = nearFloor + (near - static_cast<double>(nearFloor) > 0.5 ? 1 : 0) + first;
  runs.to1 = runs.from1 + strokeWidth - 1;
  runs.from2 = farFloor + (far - static_cast<double>(farFloor) > 0.5 ? 1 : 0) + first;
  runs.to2 = runs.from2 + strokeWidth - 1;
  if (runs.from2 <= runs.to1 + 1) {
    runs.to1 = std::max(runs.to1, runs.to2);
    runs.from2 = 1, runs.to2 = 0;
  }
  return true;
}

// The pixels of a thin line wholly on the screen, each widened across it by the stroke.
// Runs (Run) become blocks: a steep line's runs lie down a column, so each of their rows gets
// the stroke's row; a flat line's lie along a row, which each row of the stroke repeats. Single
// pixels (operator(), and Write once something changed) get the stroke across them.
template <class Sink, class Count, bool steep>
struct StrokeRuns {
  Sink sink;
  std::ptrdiff_t width;
  long long start;  // from the thin line's pixel to the stroke's first
  Count count;
  bool changed = false;
  template <class Length, class Stride = Contiguous>
  void Put(std::size_t index, Length length, Stride stride = {}) {
    // Once a pixel has changed, the line counts as changed: the rest need not be read.
    if (changed) {
      sink.Fill(index, length, stride);
    } else {
      changed = sink.Paint(index, length, stride);
    }
  }
  bool Changed() const { return changed; }
  void Write(long long pixel) {
    const auto index = static_cast<std::size_t>(pixel + start);
    if constexpr (steep) {
      sink.Fill(index, count, Contiguous{});
    } else {
      sink.Fill(index, count, width);
    }
  }
  void operator()(long long pixel) {
    if constexpr (steep) {
      Put(static_cast<std::size_t>(pixel + start), count);
    } else {
      Put(static_cast<std::size_t>(pixel + start), count, width);
    }
  }
  template <class MajorStride>
  void Run(long long pixel, long long along, MajorStride) {
    const auto index = static_cast<std::size_t>(pixel + start);
    if constexpr (steep) {
      for (long long i = 0; i < along; ++i) Put(index + i * width, count);
    } else {
      for (int j = 0; j < count; ++j) Put(index + j * width, static_cast<int>(along));
    }
  }
};

}  // namespace device_raster_detail

// Hands sink each on-screen pixel of the line from device pixel (x1, y1) to (x2, y2) once,
// strokeWidth pixels wide across its minor axis: one pixel per step along the major axis, the
// minor coordinate rounded (halves up), as runs across the line.
template <class Sink>
void DeviceLine(const DeviceGrid& grid, long long x1, long long y1, long long x2, long long y2,
                int strokeWidth, Sink& sink) {
  using namespace device_raster_detail;
  x1 = Hold(x1), y1 = Hold(y1), x2 = Hold(x2), y2 = Hold(y2);
  const long long dx = x2 - x1, dy = y2 - y1;
  const bool flat = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const int first = FirstOffset(strokeWidth), last = first + strokeWidth - 1;
  if (dx == 0 && dy == 0) return Column(grid, x1, y1 + first, y1 + last, sink);
  // A flat line widens downwards and upwards, a steep one sideways: each column (row) of a
  // flat (steep) line holds one run, so no pixel comes twice.
  long long ax = x1, ay = y1, bx = x2, by = y2;
  if (flat ? ax > bx : ay > by) std::swap(ax, bx), std::swap(ay, by);
  const long long width = grid.width, height = grid.height;
  const DeviceRect box =
      flat ? DeviceRect{static_cast<int>(ax), static_cast<int>(std::min(ay, by) + first),
                        static_cast<int>(bx), static_cast<int>(std::max(ay, by) + last)}
           : DeviceRect{static_cast<int>(std::min(ax, bx) + first), static_cast<int>(ay),
                        static_cast<int>(std::max(ax, bx) + last), static_cast<int>(by)};
  if (std::min(ax, bx) + (flat ? 0 : first) >= 0 && std::max(ax, bx) + (flat ? 0 : last) < width &&
      std::min(ay, by) + (flat ? first : 0) >= 0 && std::max(ay, by) + (flat ? last : 0) < height) {
    // Wholly on the screen: the thin line's pixels are the screen's own indices, and the box
    // is the line's. The thin line comes as runs along its major axis, each widened across
    // into a block of pixels.
    auto step = [&](auto runLength, auto runStride) {
      // The sink goes in as a copy, so that its state stays in registers past the pixel
      // writes.
      constexpr bool steep = std::is_same_v<decltype(runStride), Contiguous>;
      using Across = StrokeRuns<Sink, decltype(runLength), steep>;
      const Across across{sink, static_cast<std::ptrdiff_t>(width),
                          first * static_cast<long long>(steep ? 1 : width), runLength};
      // A steep line's strokes lie along rows, side by side.
      if constexpr (steep) {
        return raster_detail::StepRuns(ay, ax, by, bx, width, 1, across).changed;
      } else {
        return raster_detail::StepRuns(ax, ay, bx, by, std::integral_constant<long long, 1>{},
                                       width, across)
            .changed;
      }
    };
    auto stepAcross = [&](auto runLength) {
      return flat ? step(runLength, static_cast<std::ptrdiff_t>(width))
                  : step(runLength, Contiguous{});
    };
    bool changed = false;
    switch (strokeWidth) {
      case 1: changed = stepAcross(StrokeCount<1>{}); break;
      case 2: changed = stepAcross(StrokeCount<2>{}); break;
      case 3: changed = stepAcross(StrokeCount<3>{}); break;
      case 4: changed = stepAcross(StrokeCount<4>{}); break;
      default: changed = stepAcross(strokeWidth); break;
    }
    if (changed) sink.Include(box);
    return;
  }
  // The thin line is clipped to a screen grown by the stroke, so that a line just off the
  // screen still shows its edge, and shifted so that the grown screen starts at 0. Its
  // pixels are packed as x + (y << bits), unpacked with a mask and a shift.
  const long long grow = strokeWidth;
  const long long majorLastFlat = width - 1 + 2 * grow, minorLastFlat = height - 1 + 2 * grow;
  int bits = 1;
  while ((1LL << bits) <= majorLastFlat) ++bits;
  const long long stride = 1LL << bits, mask = stride - 1;
  ax += grow, ay += grow, bx += grow, by += grow;
  if (flat) {
    auto across = [&](int packed) {
      const long long gx = (packed & mask) - grow, gy = (packed >> bits) - grow;
      Column(grid, gx, gy + first, gy + last, sink);
    };
    raster_detail::StepAlong(ax, ay, bx, by, majorLastFlat, minorLastFlat, 1, stride, across);
  } else {
    auto across = [&](int packed) {
      const long long gx = (packed & mask) - grow, gy = (packed >> bits) - grow;
      Row(grid, gy, gx + first, gx + last, sink);
    };
    raster_detail::StepAlong(ay, ax, by, bx, minorLastFlat, majorLastFlat, stride, 1, across);
  }
}

// Hands sink each on-screen pixel of the outline of the ellipse with centre (cx, cy) and
// radii a, b (device pixels, any reals) once, strokeWidth pixels wide.
template <class Sink>
void DeviceEllipse(const DeviceGrid& grid, double cx, double cy, double a, double b,
                   int strokeWidth, Sink& sink) {
  using namespace device_raster_detail;
  if (!(a >= 0) || !(b >= 0) || !std::isfinite(cx) || !std::isfinite(cy)) return;
  const int first = FirstOffset(strokeWidth), last = first + strokeWidth - 1;
  const long double ca = cx, cb = cy, ra = a, rb = b;
  if (ra < 0.5 && rb < 0.5) {
    const long long x = std::llround(ca), y = std::llround(cb);
    for (long long row = y + first; row <= y + last; ++row)
      Row(grid, row, x + first, x + last, sink);
    return;
  }
  // Flat part: one pixel per column (widened across rows); steep part: one per row. Each
  // reaches a column (row) past where the slope is 1, so that the two overlap and leave no
  // gap that a flood fill could pass; where they overlap the steep part leaves out what the
  // flat part drew, so that no pixel comes twice.
  const long double hypot = std::sqrt(ra * ra + rb * rb);
  const long double flatReach = std::min(ra * ra / hypot + 1, ra);
  const long double steepReach = std::min(rb * rb / hypot + 1, rb);
  const long double grow = strokeWidth;
  const long long fromX =
      static_cast<long long>(std::max<long double>(std::ceil(ca - flatReach), -grow));
  const long long toX = static_cast<long long>(
      std::min<long double>(std::floor(ca + flatReach), grid.width - 1 + grow));
  const long long fromY =
      static_cast<long long>(std::max<long double>(std::ceil(cb - steepReach), -grow));
  const long long toY = static_cast<long long>(
      std::min<long double>(std::floor(cb + steepReach), grid.height - 1 + grow));
  auto columnRuns = [&](long long x) {
    OutlineRuns runs;
    if (!RunsAboutInDouble(static_cast<double>(x), cx, a, cy, b, first, strokeWidth, runs)) {
      const long double u = ra > 0 ? (x - ca) / ra : 0;
      const long double h = rb * std::sqrt(std::max<long double>(0, 1 - u * u));
      runs = RunsAbout(cb, h, first, strokeWidth);
    }
    return runs;
  };
  auto rowRuns = [&](long long y) {
    OutlineRuns runs;
    if (!RunsAboutInDouble(static_cast<double>(y), cy, b, cx, a, first, strokeWidth, runs)) {
      const long double v = rb > 0 ? (y - cb) / rb : 0;
      const long double w = ra * std::sqrt(std::max<long double>(0, 1 - v * v));
      runs = RunsAbout(ca, w, first, strokeWidth);
    }
    return runs;
  };
  // Every run lies within a pixel of the bounding box, widened by the stroke.
  if (fromX >= 0 && toX < grid.width && fromY >= 0 && toY < grid.height &&
      ca - ra - 1 + first >= 0 && ca + ra + 1 + last < grid.width &&
      cb - rb - 1 + first >= 0 && cb + rb + 1 + last < grid.height) {
    auto onScreen = [&](auto stroke) {
      using device_outline_detail::OutlineAxis;
      device_outline_detail::PaintOutlineOnScreen(
          grid.width, fromX, toX, fromY, toY, stroke, OutlineAxis(cx, a, cy, b, first),
          OutlineAxis(cy, b, cx, a, first), columnRuns, rowRuns, sink);
    };
    switch (strokeWidth) {
      case 1: return onScreen(StrokeCount<1>{});
      case 2: return onScreen(StrokeCount<2>{});
      case 3: return onScreen(StrokeCount<3>{});
      case 4: return onScreen(StrokeCount<4>{});
      default: return onScreen(strokeWidth);
    }
  }
  const long long firstColumn = std::max(fromX, 0LL), lastColumn = std::min(toX, grid.width - 1LL);
  std::vector<OutlineRuns> columns(
      static_cast<std::size_t>(std::max(0LL, lastColumn - firstColumn + 1)));
  for (long long x = firstColumn; x <= lastColumn; ++x) {
    const OutlineRuns runs = columnRuns(x);
    Column(grid, x, runs.from1, runs.to1, sink);
    Column(grid, x, runs.from2, runs.to2, sink);
    columns[static_cast<std::size_t>(x - firstColumn)] = runs;
  }
  auto drawnInColumn = [&](long long x, long long y) {
    return x >= firstColumn && x <= lastColumn &&
           columns[static_cast<std::size_t>(x - firstColumn)].Holds(y);
  };
  // The part of a row's run that the columns left.
  auto rest = [&](long long y, long long from, long long to) {
    from = std::max(from, 0LL), to = std::min(to, grid.width - 1LL);
    if (from <= to && (to < firstColumn || from > lastColumn)) {  // beside every column drawn
      sink.Row(static_cast<int>(y), static_cast<int>(from), static_cast<int>(to));
      return;
    }
    while (from <= to) {
      while (from <= to && drawnInColumn(from, y)) ++from;
      long long end = from;
      while (end <= to && !drawnInColumn(end, y)) ++end;
      if (from < end)
        sink.Row(static_cast<int>(y), static_cast<int>(from), static_cast<int>(end - 1));
      from = end;
    }
  };
  for (long long y = std::max(fromY, 0LL); y <= std::min(toY, grid.height - 1LL); ++y) {
    const OutlineRuns runs = rowRuns(y);
    rest(y, runs.from1, runs.to1);
    rest(y, runs.from2, runs.to2);
  }
}

// The outline pixels whose parameter angle lies from startAngle counter-clockwise to
// endAngle (degrees, y up), each once.
void DeviceEllipseArc(const DeviceGrid& grid, double cx, double cy, double a, double b,
                      int startAngle, int endAngle, int strokeWidth, PixelList& out);
// The rows inside the ellipse.
void DeviceEllipseSpans(const DeviceGrid& grid, double cx, double cy, double a, double b,
                        std::vector<Span>& out);
// The rows of the device area of the logical pixels from (x1, y1) to (x2, y2), corners in any
// order.
void DeviceBlockSpans(const DeviceGrid& grid, long long x1, long long y1, long long x2,
                      long long y2, std::vector<Span>& out);

}  // namespace gyro
