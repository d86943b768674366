#pragma once
// The plain rasterisation that the faster outline plotting must match: every line and circle
// made into a list of pixels, one value at a time, with exact integer rounding.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/raster.h"

namespace gyro::reference {

// Line slopes multiply two differences of ints, each up to 33 bits wide.
using Wide = __int128;

inline constexpr long long kLastX = kScreenWidth - 1;
inline constexpr long long kLastY = kScreenHeight - 1;

struct Range {
  long long from;
  long long to;
};

inline void Add(long long x, long long y, PixelList& out) {
  if (x >= 0 && x <= kLastX && y >= 0 && y <= kLastY) {
    out.push_back(static_cast<int>(y) * kScreenWidth + static_cast<int>(x));
  }
}

// The four points (cx ± x, cy ± y), one per quadrant of a curve symmetric about its centre.
inline void AddMirrored(long long cx, long long cy, long long x, long long y, PixelList& out) {
  Add(cx + x, cy - y, out);
  Add(cx - x, cy - y, out);
  Add(cx + x, cy + y, out);
  Add(cx - x, cy + y, out);
}

inline long long FloorDivide(Wide numerator, Wide denominator) {  // denominator > 0
  Wide quotient = numerator / denominator;
  if (numerator % denominator != 0 && numerator < 0) --quotient;
  return static_cast<long long>(quotient);
}

inline long long IntegerSquareRoot(long long n) {  // n >= 0, below 2^62
  long long root = static_cast<long long>(std::sqrt(static_cast<long double>(n)));
  while (root > 0 && root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

// The values of an offset t in [0, last] for which centre + t or centre - t lies in
// [0, screenLast]: the only offsets whose pixels can be on the screen.
inline std::vector<Range> VisibleOffsets(long long centre, long long screenLast, long long last,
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

inline void LinePixels(int x1, int y1, int x2, int y2, PixelList& out) {
  long long dx = static_cast<long long>(x2) - x1;
  long long dy = static_cast<long long>(y2) - y1;
  // One pixel per step along the major axis, the minor coordinate rounded (halves up);
  // stepping only over the screen's columns or rows keeps far-away lines cheap.
  if (std::llabs(dx) >= std::llabs(dy)) {
    if (dx < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      dx = -dx;
      dy = -dy;
    }
    if (dx == 0) {
      Add(x1, y1, out);
      return;
    }
    for (long long x = std::max<long long>(x1, 0); x <= std::min<long long>(x2, kLastX); ++x) {
      Add(x, y1 + FloorDivide(Wide(2 * dy) * (x - x1) + dx, Wide(2 * dx)), out);
    }
  } else {
    if (dy < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      dx = -dx;
      dy = -dy;
    }
    for (long long y = std::max<long long>(y1, 0); y <= std::min<long long>(y2, kLastY); ++y) {
      Add(x1 + FloorDivide(Wide(2 * dx) * (y - y1) + dy, Wide(2 * dy)), y, out);
    }
  }
}

inline void CirclePixels(int cx, int cy, int radius, PixelList& out) {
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

}  // namespace gyro::reference
