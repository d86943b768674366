/*
 * Works out which screen pixels a shape covers, as pixel numbers (y * kScreenWidth + x) or as row
 * spans, without drawing them. Results are appended to the caller's list. Curves first limit their
 * offsets to those that can be visible, so a huge radius costs no more than the screen's size, and
 * Add drops what still falls outside. An elliptical arc is a full outline filtered by angle. An
 * outline may name a pixel twice; SortUnique removes such repeats.
 */
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "platform/framebuffer.h"

namespace gyro {

namespace {

// Held as long long so that comparisons and sums with far-off int coordinates do not overflow.
constexpr long long kLastX = kScreenWidth - 1;
constexpr long long kLastY = kScreenHeight - 1;

using raster_detail::OffsetRange;
using raster_detail::OffsetRanges;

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

// The offsets t in [0, last] for which centre + t or centre - t lies in [0, screenLast]: the
// only offsets whose pixels can be on the screen.
OffsetRanges VisibleOffsets(long long centre, long long screenLast, long long last) {
  // A centre of 10 with last 700 on a 0 to 639 axis gives -10..629 and -629..10, which clip and
  // merge to 0..629.
  return raster_detail::ClipAndMerge(
      {{{-centre, screenLast - centre}, {centre - screenLast, centre}}}, 2, last);
}

void AddRow(long long y, long long x1, long long x2, PixelList& out) {
  if (y < 0 || y > kLastY) return;
  // The ends are clipped before the loop, so a long row costs only its visible part.
  for (long long x = std::max(x1, 0LL); x <= std::min(x2, kLastX); ++x) Add(x, y, out);
}

void AddColumn(long long x, long long y1, long long y2, PixelList& out) {
  if (x < 0 || x > kLastX) return;
  for (long long y = std::max(y1, 0LL); y <= std::min(y2, kLastY); ++y) Add(x, y, out);
}

double PositiveDegrees(double degrees) {
  // fmod keeps the sign of its argument: -450 leaves -90, which becomes 270.
  double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360.0 : d;
}

}  // namespace

namespace raster_detail {

// The floating-point root may be off by rounding; the loops move it to the largest root whose
// square is at most n. Expects n >= 0.
long long IntegerSquareRoot(long long n) {
  long long root = static_cast<long long>(std::sqrt(static_cast<long double>(n)));
  while (root > 0 && root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

// Rounds the circle's height at x without fractions; x must not exceed the radius. For radius 5
// and x 2, s is 21 and the root 4; 21 - 16 = 5 is above 4, so the answer is 5.
long long NearestCircleOffset(long long radiusSquared, long long x) {
  const long long s = radiusSquared - x * x;
  long long y = IntegerSquareRoot(s);
  if (s - y * y > y) ++y;  // (y + 1/2)^2 <= s: the upper pixel is nearer
  return y;
}

// The last x whose rounded height is not below x, where the octant meets its mirror image across
// the diagonal. The estimate from r2 / 2 can miss by rounding, so it is moved up or down. Radius 5
// gives 3: the height at 3 is 4, but at 4 it is 3.
long long CircleOctantEnd(long long radius) {
  const long long r2 = radius * radius;
  long long last = IntegerSquareRoot(r2 / 2);
  while (last + 1 <= radius && last + 1 <= NearestCircleOffset(r2, last + 1)) ++last;
  while (last > 0 && last > NearestCircleOffset(r2, last)) --last;
  return last;
}

// Cuts the ranges to [0, last], drops empty ones and returns the rest sorted and disjoint, so that
// a caller walking them visits no offset twice.
OffsetRanges ClipAndMerge(std::array<OffsetRange, 4> raw, int count, long long last) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    OffsetRange r = raw[i];
    r.from = std::max(r.from, 0LL);
    r.to = std::min(r.to, last);
    // Compacting in place works because kept does not pass i, so no range is overwritten before it
    // is read.
    if (r.from <= r.to) raw[kept++] = r;
  }
  for (int i = 1; i < kept; ++i) {  // at most four: an insertion sort
    for (int j = i; j > 0 && raw[j].from < raw[j - 1].from; --j) std::swap(raw[j], raw[j - 1]);
  }
  OffsetRanges merged;
  for (int i = 0; i < kept; ++i) {
    // The + 1 also joins ranges that merely touch: 0..4 and 5..9 become 0..9.
    if (merged.count > 0 && raw[i].from <= merged.ranges[merged.count - 1].to + 1) {
      OffsetRange& back = merged.ranges[merged.count - 1];
      back.to = std::max(back.to, raw[i].to);
    } else {
      merged.ranges[merged.count++] = raw[i];
    }
  }
  return merged;
}

}  // namespace raster_detail

void SortUnique(PixelList& pixels) {
  // std::unique drops only neighbouring repeats, so the sort has to come first.
  std::sort(pixels.begin(), pixels.end());
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
}

void RasterLine(int x1, int y1, int x2, int y2, PixelList& out) {
  RasterLine(x1, y1, x2, y2, [&out](int pixel) { out.push_back(pixel); });
}

void RasterRectangle(int x1, int y1, int x2, int y2, PixelList& out) {
  long long left = std::min(x1, x2), right = std::max(x1, x2);
  long long top = std::min(y1, y2), bottom = std::max(y1, y2);
  // The rows own the corners and the columns run between them. With the tests for a flat or
  // one-pixel-wide shape, each pixel is listed once.
  AddRow(top, left, right, out);
  if (bottom != top) AddRow(bottom, left, right, out);
  AddColumn(left, top + 1, bottom - 1, out);
  if (right != left) AddColumn(right, top + 1, bottom - 1, out);
}

void RasterCircle(int cx, int cy, int radius, PixelList& out) {
  RasterCircle(cx, cy, radius, [&out](int pixel) { out.push_back(pixel); });
}

void RasterFullEllipse(int cx, int cy, int xRadius, int yRadius, PixelList& out) {
  if (xRadius < 0 || yRadius < 0) return;
  // A zero radius would be a divisor below, so such an ellipse is listed as a straight line.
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
  // For radii 3 and 4 slopeOne is 5, so columns 0..1 and rows 0..3 are walked, meeting near (1.8,
  // 3.2). Splitting there leaves no gaps in the steep part.
  const long long lastRow = static_cast<long long>(std::floor(b * b / slopeOne));
  const OffsetRanges columns = VisibleOffsets(cx, kLastX, lastColumn);
  for (int i = 0; i < columns.count; ++i) {
    const OffsetRange range = columns.ranges[i];
    for (long long x = range.from; x <= range.to; ++x) {
      double u = x / a;
      long long y = std::llround(b * std::sqrt(std::max(0.0, 1.0 - u * u)));
      // At x = 0 the left and right points coincide, one source of repeated pixels.
      AddMirrored(cx, cy, x, y, out);
    }
  }
  const OffsetRanges rows = VisibleOffsets(cy, kLastY, lastRow);
  for (int i = 0; i < rows.count; ++i) {
    const OffsetRange range = rows.ranges[i];
    for (long long y = range.from; y <= range.to; ++y) {
      double v = y / b;
      long long x = std::llround(a * std::sqrt(std::max(0.0, 1.0 - v * v)));
      AddMirrored(cx, cy, x, y, out);
    }
  }
}

// Keeps the outline pixels from startAngle to endAngle, in degrees anticlockwise from the right.
// The width is that of the rows the outline was numbered with, which need not be the screen's.
void KeepArcOfOutline(const PixelList& outline, int width, double cx, double cy, double a,
                      double b, int startAngle, int endAngle, PixelList& out) {
  const long long sweep = static_cast<long long>(endAngle) - startAngle;
  // Whole turns are handled first, since PositiveDegrees would fold 360 to 0 and leave a single
  // direction.
  if (sweep >= 360 || sweep <= -360 || (sweep != 0 && sweep % 360 == 0)) {
    out.insert(out.end(), outline.begin(), outline.end());
    return;
  }
  const double start = PositiveDegrees(startAngle);
  // From 350 to 10 the sweep of -340 becomes an extent of 20, so an arc may cross 0: a pixel at 5
  // degrees is 15 from the start and is kept.
  const double extent = PositiveDegrees(static_cast<double>(sweep));
  const bool proper = a > 0 && b > 0;
  constexpr double kTolerance = 1e-9;  // the axis pixels sit exactly on 0, 90, 180, 270
  for (int pixel : outline) {
    const double dx = pixel % width - cx;
    const double up = cy - pixel / width;
    // Scaling by the opposite radius undoes the ellipse's stretch. With radii 200 and 100, the
    // pixel at (141, 71) counts as about 45 degrees, though it is seen at about 27.
    const double angle = proper ? std::atan2(up * a, dx * b) : std::atan2(up, dx);
    const double fromStart = PositiveDegrees(angle * 180.0 / std::numbers::pi - start);
    // The second test catches a pixel on the start angle that rounding put just below it, which
    // wraps to almost 360.
    if (fromStart <= extent + kTolerance || fromStart >= 360.0 - kTolerance) {
      out.push_back(pixel);
    }
  }
}

void RasterEllipseArc(int cx, int cy, int startAngle, int endAngle, int xRadius, int yRadius,
                      PixelList& out) {
  PixelList outline;
  RasterFullEllipse(cx, cy, xRadius, yRadius, outline);
  KeepArcOfOutline(outline, kScreenWidth, cx, cy, xRadius, yRadius, startAngle, endAngle, out);
}

void EllipseSpans(int cx, int cy, int xRadius, int yRadius, std::vector<Span>& out) {
  if (xRadius < 0 || yRadius < 0) return;
  const double a = xRadius, b = yRadius;
  for (long long y = std::max<long long>(static_cast<long long>(cy) - yRadius, 0);
       y <= std::min<long long>(static_cast<long long>(cy) + yRadius, kLastY); ++y) {
    // With yRadius 0 the division would be 0 by 0; taking 0 gives one row of full width.
    double v = yRadius == 0 ? 0.0 : (y - cy) / b;
    // With radii 10 and 5, three rows from the centre v is 0.6, the root 0.8 and half 8.
    long long half = std::llround(a * std::sqrt(std::max(0.0, 1.0 - v * v)));
    long long x1 = std::max(cx - half, 0LL), x2 = std::min(cx + half, kLastX);
    if (x1 <= x2) out.push_back({static_cast<int>(y), static_cast<int>(x1), static_cast<int>(x2)});
  }
}

void BarSpans(int x1, int y1, int x2, int y2, std::vector<Span>& out) {
  // Corners may come in any order and both ends are included. A bar from 700 to 650 gives left 650
  // and right 639, hence no spans.
  long long left = std::max<long long>(std::min(x1, x2), 0);
  long long right = std::min<long long>(std::max(x1, x2), kLastX);
  if (left > right) return;
  for (long long y = std::max<long long>(std::min(y1, y2), 0);
       y <= std::min<long long>(std::max(y1, y2), kLastY); ++y) {
    out.push_back({static_cast<int>(y), static_cast<int>(left), static_cast<int>(right)});
  }
}

}  // namespace gyro
