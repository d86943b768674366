#include "platform/device_raster.h"

#include <algorithm>
#include <cmath>

namespace gyro {
namespace {

// Far enough off any device screen, near enough that sums of a few stay in range.
constexpr long long kFar = 1LL << 40;

long long Hold(long long v) { return std::clamp(v, -kFar, kFar); }

struct Adder {
  const DeviceGrid& grid;
  PixelList& out;
  void operator()(long long x, long long y) const {
    if (x >= 0 && x < grid.width && y >= 0 && y < grid.height) {
      out.push_back(static_cast<int>(y * grid.width + x));
    }
  }
};

// The offsets of a stroke's extra pixels across it, centred on the thin line.
int FirstOffset(int strokeWidth) { return -(strokeWidth - 1) / 2; }

}  // namespace

DeviceGrid DeviceGrid::AtScale(double k) {
  DeviceGrid grid;
  grid.scale = k;
  grid.width = static_cast<int>(std::lround(kScreenWidth * k));
  grid.height = static_cast<int>(std::lround(kScreenHeight * k));
  return grid;
}

long long DeviceGrid::Edge(long long x) const {
  return Hold(static_cast<long long>(std::floor(static_cast<double>(Hold(x)) * scale + 0.5)));
}

long long DeviceGrid::Nearest(double logical) const {
  const double device = std::round(Position(logical));
  if (!(device > -static_cast<double>(kFar))) return -kFar;
  if (!(device < static_cast<double>(kFar))) return kFar;
  return static_cast<long long>(device);
}

int DeviceGrid::StrokeWidth() const {
  // A logical pixel wide, as the logical screen draws: what the program draws over a line,
  // a marker or a letter then covers it as it does there, and strokes drawn a pixel apart
  // still touch; only where they run is finer.
  return std::max(1, static_cast<int>(std::lround(scale)));
}

void DeviceLine(const DeviceGrid& grid, long long x1, long long y1, long long x2, long long y2,
                int strokeWidth, PixelList& out) {
  x1 = Hold(x1), y1 = Hold(y1), x2 = Hold(x2), y2 = Hold(y2);
  const long long width = grid.width, height = grid.height;
  const long long dx = x2 - x1, dy = y2 - y1;
  const bool flat = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const int first = FirstOffset(strokeWidth);
  // A flat line widens downwards and upwards, a steep one sideways: each column (row) of a
  // flat (steep) line holds one run, so no pixel comes twice.
  // The thin line is clipped to a screen grown by the stroke, so that a line just off the
  // screen still shows its edge.
  const long long grow = strokeWidth;
  const long long majorLastFlat = width - 1 + 2 * grow, minorLastFlat = height - 1 + 2 * grow;
  // Shifted so that the grown screen starts at 0; plot shifts back.
  const long long shift = grow;
  const long long grownWidth = width + 2 * grow;
  auto shifted = [&](int pixel) {
    const long long gx = pixel % grownWidth - shift, gy = pixel / grownWidth - shift;
    for (int i = first; i < first + strokeWidth; ++i) {
      const long long px = flat ? gx : gx + i, py = flat ? gy + i : gy;
      if (px >= 0 && px < width && py >= 0 && py < height) {
        out.push_back(static_cast<int>(py * width + px));
      }
    }
  };
  if (dx == 0 && dy == 0) {
    if (x1 + shift >= 0 && x1 - shift < width && y1 + shift >= 0 && y1 - shift < height) {
      shifted(static_cast<int>((y1 + shift) * grownWidth + x1 + shift));
    }
    return;
  }
  long long ax = x1 + shift, ay = y1 + shift, bx = x2 + shift, by = y2 + shift;
  if (flat) {
    if (ax > bx) std::swap(ax, bx), std::swap(ay, by);
    raster_detail::StepAlong(ax, ay, bx, by, majorLastFlat, minorLastFlat, 1, grownWidth,
                             shifted);
  } else {
    if (ay > by) std::swap(ax, bx), std::swap(ay, by);
    raster_detail::StepAlong(ay, ax, by, bx, minorLastFlat, majorLastFlat, grownWidth, 1,
                             shifted);
  }
}

void DeviceEllipse(const DeviceGrid& grid, double cx, double cy, double a, double b,
                   int strokeWidth, PixelList& out) {
  if (!(a >= 0) || !(b >= 0) || !std::isfinite(cx) || !std::isfinite(cy)) return;
  const std::size_t start = out.size();
  const Adder add{grid, out};
  const int first = FirstOffset(strokeWidth);
  const long double ca = cx, cb = cy, ra = a, rb = b;
  const long double hypot = std::sqrt(ra * ra + rb * rb);
  // Flat part: one pixel per column (widened across rows); steep part: one per row. Each
  // reaches a column (row) past where the slope is 1, so that the two overlap and leave no
  // gap that a flood fill could pass.
  if (ra < 0.5 && rb < 0.5) {
    for (int dy = first; dy < first + strokeWidth; ++dy) {
      for (int dx = first; dx < first + strokeWidth; ++dx) add(std::llround(ca) + dx, std::llround(cb) + dy);
    }
    return;
  }
  const long double flatReach = std::min(ra * ra / hypot + 1, ra);
  const long double steepReach = std::min(rb * rb / hypot + 1, rb);
  const long double grow = strokeWidth;
  const long long fromX = static_cast<long long>(std::max<long double>(std::ceil(ca - flatReach), -grow));
  const long long toX = static_cast<long long>(std::min<long double>(std::floor(ca + flatReach), grid.width - 1 + grow));
  for (long long x = fromX; x <= toX; ++x) {
    const long double u = ra > 0 ? (x - ca) / ra : 0;
    const long double h = rb * std::sqrt(std::max<long double>(0, 1 - u * u));
    for (long double y : {cb - h, cb + h}) {
      if (!(y > -kFar && y < kFar)) continue;
      const long long row = std::llround(y);
      for (int i = first; i < first + strokeWidth; ++i) add(x, row + i);
    }
  }
  const long long fromY = static_cast<long long>(std::max<long double>(std::ceil(cb - steepReach), -grow));
  const long long toY = static_cast<long long>(std::min<long double>(std::floor(cb + steepReach), grid.height - 1 + grow));
  for (long long y = fromY; y <= toY; ++y) {
    const long double v = rb > 0 ? (y - cb) / rb : 0;
    const long double w = ra * std::sqrt(std::max<long double>(0, 1 - v * v));
    for (long double x : {ca - w, ca + w}) {
      if (!(x > -kFar && x < kFar)) continue;
      const long long column = std::llround(x);
      for (int i = first; i < first + strokeWidth; ++i) add(column + i, y);
    }
  }
  std::sort(out.begin() + static_cast<long>(start), out.end());
  out.erase(std::unique(out.begin() + static_cast<long>(start), out.end()), out.end());
}

void DeviceEllipseArc(const DeviceGrid& grid, double cx, double cy, double a, double b,
                      int startAngle, int endAngle, int strokeWidth, PixelList& out) {
  PixelList outline;
  DeviceEllipse(grid, cx, cy, a, b, strokeWidth, outline);
  KeepArcOfOutline(outline, grid.width, cx, cy, a, b, startAngle, endAngle, out);
}

void DeviceEllipseSpans(const DeviceGrid& grid, double cx, double cy, double a, double b,
                        std::vector<Span>& out) {
  if (!(a >= 0) || !(b >= 0) || !std::isfinite(cx) || !std::isfinite(cy)) return;
  const long long fromY = std::max<long long>(std::llround(std::max(cy - b, -1.0 * kFar)), 0);
  const long long toY = std::min<long long>(std::llround(std::min(cy + b, 1.0 * kFar)), grid.height - 1);
  for (long long y = fromY; y <= toY; ++y) {
    const double v = b > 0 ? (y - cy) / b : 0;
    const double half = a * std::sqrt(std::max(0.0, 1.0 - v * v));
    const long long x1 = std::max<long long>(std::llround(std::max(cx - half, -1.0 * kFar)), 0);
    const long long x2 = std::min<long long>(std::llround(std::min(cx + half, 1.0 * kFar)), grid.width - 1);
    if (x1 <= x2) out.push_back({static_cast<int>(y), static_cast<int>(x1), static_cast<int>(x2)});
  }
}

void DeviceBlockSpans(const DeviceGrid& grid, long long x1, long long y1, long long x2,
                      long long y2, std::vector<Span>& out) {
  const long long left = std::max(grid.Edge(std::min(x1, x2)), 0LL);
  const long long right = std::min(grid.Edge(std::max(x1, x2) + 1) - 1, grid.width - 1LL);
  if (left > right) return;
  const long long top = std::max(grid.Edge(std::min(y1, y2)), 0LL);
  const long long bottom = std::min(grid.Edge(std::max(y1, y2) + 1) - 1, grid.height - 1LL);
  for (long long y = top; y <= bottom; ++y) {
    out.push_back({static_cast<int>(y), static_cast<int>(left), static_cast<int>(right)});
  }
}

}  // namespace gyro
