#include "platform/device_raster.h"

#include <algorithm>
#include <cmath>

#include "platform/device_runs.h"

namespace gyro {

using device_raster_detail::Hold;
using device_raster_detail::kFar;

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
  const double device = Position(logical);
  if (!(device > -static_cast<double>(kFar))) return -kFar;  // NaN too
  if (!(device < static_cast<double>(kFar))) return kFar;
  // Halves away from zero, as std::round, without its library call: within the bounds the
  // truncation and the fraction it leaves are exact.
  const auto whole = static_cast<long long>(device);
  const double fraction = device - static_cast<double>(whole);
  if (fraction >= 0.5) return whole + 1;
  if (fraction <= -0.5) return whole - 1;
  return whole;
}

int DeviceGrid::StrokeWidth() const {
  // A logical pixel wide, as the logical screen draws: what the program draws over a line,
  // a marker or a letter then covers it as it does there, and strokes drawn a pixel apart
  // still touch; only where they run is finer.
  return std::max(1, static_cast<int>(std::lround(scale)));
}

void DeviceEllipseArc(const DeviceGrid& grid, double cx, double cy, double a, double b,
                      int startAngle, int endAngle, int strokeWidth, PixelList& out) {
  PixelList outline;
  DevicePixelCollector collect{outline, grid.width};
  DeviceEllipse(grid, cx, cy, a, b, strokeWidth, collect);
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
