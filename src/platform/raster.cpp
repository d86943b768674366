#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <utility>

#include "platform/framebuffer.h"

namespace gyro {

namespace {

constexpr long long kLastX = kScreenWidth - 1;
constexpr long long kLastY = kScreenHeight - 1;

struct Range {
  long long from;
  long long to;
};

void Add(long long x, long long y, PixelList& out) {
  if (x >= 0 && x <= kLastX && y >= 0 && y <= kLastY) {
    out.push_back(static_cast<int>(y) * kScreenWidth + static_cast<int>(x));
  }
}

// The four points (cx ± x, cy ± y), one per quadrant of a curve symmetric about its centre.
void AddMirrored(long long cx, long long cy, long long x, long long y, PixelList& out) {
  Add(cx + x, cy - y, out);
  Add(cx - x, cy - y, out);
  Add(cx + x, cy + y, out);
  Add(cx - x, cy + y, out);
}

long long IntegerSquareRoot(long long n) {  // n >= 0, below 2^62
  long long root = static_cast<long long>(std::sqrt(static_cast<long double>(n)));
  while (root > 0 && root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

// The values of an offset t in [0, last] for which centre + t or centre - t lies in
// [0, screenLast]: the only offsets whose pixels can be on the screen.
std::vector<Range> VisibleOffsets(long long centre, long long screenLast, long long last,
                                  std::vector<Range> ranges = {}) {
  ranges.push_back({-centre, screenLast - centre});
  ranges.push_back({centre - screenLast, centre});
  std::vector<Range> kept;
  for (Range r : ranges) {
    r.from = std::max(r.from, 0LL);
    r.to = std::min(r.to, last);
    if (r.from <= r.to) kept.push_back(r);
  }
  std::sort(kept.begin(), kept.end(), [](Range a, Range b) { return a.from < b.from; });
  std::vector<Range> merged;
  for (Range r : kept) {
    if (!merged.empty() && r.from <= merged.back().to + 1) {
      merged.back().to = std::max(merged.back().to, r.to);
    } else {
      merged.push_back(r);
    }
  }
  return merged;
}

void AddRow(long long y, long long x1, long long x2, PixelList& out) {
  if (y < 0 || y > kLastY) return;
  for (long long x = std::max(x1, 0LL); x <= std::min(x2, kLastX); ++x) Add(x, y, out);
}

void AddColumn(long long x, long long y1, long long y2, PixelList& out) {
  if (x < 0 || x > kLastX) return;
  for (long long y = std::max(y1, 0LL); y <= std::min(y2, kLastY); ++y) Add(x, y, out);
}

double PositiveDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360.0 : d;
}

}  // namespace

void SortUnique(PixelList& pixels) {
  std::sort(pixels.begin(), pixels.end());
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
}

void RasterLine(int x1, int y1, int x2, int y2, PixelList& out) {
  RasterLine(x1, y1, x2, y2, [&out](int pixel) { out.push_back(pixel); });
}

void RasterRectangle(int x1, int y1, int x2, int y2, PixelList& out) {
  long long left = std::min(x1, x2), right = std::max(x1, x2);
  long long top = std::min(y1, y2), bottom = std::max(y1, y2);
  AddRow(top, left, right, out);
  if (bottom != top) AddRow(bottom, left, right, out);
  AddColumn(left, top + 1, bottom - 1, out);
  if (right != left) AddColumn(right, top + 1, bottom - 1, out);
}

void RasterCircle(int cx, int cy, int radius, PixelList& out) {
  if (radius < 0) return;
  const long long r2 = static_cast<long long>(radius) * radius;
  // The octant from the top towards 45 degrees: for each x the nearest y on the circle,
  // while x <= y; the other seven octants are its mirror images.
  auto yOf = [r2](long long x) {
    long long s = r2 - x * x;
    long long y = IntegerSquareRoot(s);
    if (s - y * y > y) ++y;  // (y + 1/2)^2 <= s: the upper pixel is nearer
    return y;
  };
  long long last = IntegerSquareRoot(r2 / 2);
  while (last + 1 <= radius && last + 1 <= yOf(last + 1)) ++last;
  while (last > 0 && last > yOf(last)) --last;

  // An offset x places pixels in the columns cx +- x and in the rows cy +- x.
  std::vector<Range> rowRanges = {{-static_cast<long long>(cy), kLastY - cy},
                                  {cy - kLastY, static_cast<long long>(cy)}};
  for (Range range : VisibleOffsets(cx, kLastX, last, rowRanges)) {
    for (long long x = range.from; x <= range.to; ++x) {
      long long y = yOf(x);
      AddMirrored(cx, cy, x, y, out);
      AddMirrored(cx, cy, y, x, out);
    }
  }
}

void RasterFullEllipse(int cx, int cy, int xRadius, int yRadius, PixelList& out) {
  if (xRadius < 0 || yRadius < 0) return;
  if (xRadius == 0) {
    AddColumn(cx, static_cast<long long>(cy) - yRadius, static_cast<long long>(cy) + yRadius, out);
    return;
  }
  if (yRadius == 0) {
    AddRow(cy, static_cast<long long>(cx) - xRadius, static_cast<long long>(cx) + xRadius, out);
    return;
  }
  const double a = xRadius, b = yRadius;
  const double slopeOne = std::hypot(a, b);  // where the outline's slope is 1
  // Flat part: one pixel per column; steep part: one pixel per row.
  const long long lastColumn = static_cast<long long>(std::floor(a * a / slopeOne));
  const long long lastRow = static_cast<long long>(std::floor(b * b / slopeOne));
  for (Range range : VisibleOffsets(cx, kLastX, lastColumn)) {
    for (long long x = range.from; x <= range.to; ++x) {
      double u = x / a;
      long long y = std::llround(b * std::sqrt(std::max(0.0, 1.0 - u * u)));
      AddMirrored(cx, cy, x, y, out);
    }
  }
  for (Range range : VisibleOffsets(cy, kLastY, lastRow)) {
    for (long long y = range.from; y <= range.to; ++y) {
      double v = y / b;
      long long x = std::llround(a * std::sqrt(std::max(0.0, 1.0 - v * v)));
      AddMirrored(cx, cy, x, y, out);
    }
  }
}

void RasterEllipseArc(int cx, int cy, int startAngle, int endAngle, int xRadius, int yRadius,
                      PixelList& out) {
  PixelList outline;
  RasterFullEllipse(cx, cy, xRadius, yRadius, outline);
  const long long sweep = static_cast<long long>(endAngle) - startAngle;
  if (sweep >= 360 || sweep <= -360 || (sweep != 0 && sweep % 360 == 0)) {
    out.insert(out.end(), outline.begin(), outline.end());
    return;
  }
  const double start = PositiveDegrees(startAngle);
  const double extent = PositiveDegrees(static_cast<double>(sweep));
  const double a = xRadius, b = yRadius;
  const bool proper = xRadius > 0 && yRadius > 0;
  constexpr double kTolerance = 1e-9;  // the axis pixels sit exactly on 0, 90, 180, 270
  for (int pixel : outline) {
    double dx = pixel % kScreenWidth - static_cast<double>(cx);
    double up = static_cast<double>(cy) - pixel / kScreenWidth;
    double angle = proper ? std::atan2(up * a, dx * b) : std::atan2(up, dx);
    double fromStart = PositiveDegrees(angle * 180.0 / std::numbers::pi - start);
    if (fromStart <= extent + kTolerance || fromStart >= 360.0 - kTolerance) {
      out.push_back(pixel);
    }
  }
}

void EllipseSpans(int cx, int cy, int xRadius, int yRadius, std::vector<Span>& out) {
  if (xRadius < 0 || yRadius < 0) return;
  const double a = xRadius, b = yRadius;
  for (long long y = std::max<long long>(static_cast<long long>(cy) - yRadius, 0);
       y <= std::min<long long>(static_cast<long long>(cy) + yRadius, kLastY); ++y) {
    double v = yRadius == 0 ? 0.0 : (y - cy) / b;
    long long half = std::llround(a * std::sqrt(std::max(0.0, 1.0 - v * v)));
    long long x1 = std::max(cx - half, 0LL), x2 = std::min(cx + half, kLastX);
    if (x1 <= x2) out.push_back({static_cast<int>(y), static_cast<int>(x1), static_cast<int>(x2)});
  }
}

void BarSpans(int x1, int y1, int x2, int y2, std::vector<Span>& out) {
  long long left = std::max<long long>(std::min(x1, x2), 0);
  long long right = std::min<long long>(std::max(x1, x2), kLastX);
  if (left > right) return;
  for (long long y = std::max<long long>(std::min(y1, y2), 0);
       y <= std::min<long long>(std::max(y1, y2), kLastY); ++y) {
    out.push_back({static_cast<int>(y), static_cast<int>(left), static_cast<int>(right)});
  }
}

}  // namespace gyro
