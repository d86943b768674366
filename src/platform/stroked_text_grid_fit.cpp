#include "platform/stroked_text_grid_fit.h"

#include <algorithm>
#include <cmath>

namespace gyro {
namespace {

// The heights of the Hershey glyphs, in font units above the baseline (y 0).
constexpr int kXHeight = 14;
constexpr int kDescent = 7;
// Descenders hang this many rows below the baseline, no further: text boxes and the entry
// line erase two rows below it.
constexpr int kDescentRows = 2;
// No character is wider than this in pixels, so that the entry line's 7-pixel steps keep a
// blank column between its characters; the entry shows no small letters, and m and w need
// a column more for their three stems.
constexpr int kWidestInk = 6;
constexpr int kWidestSmallLetter = 7;

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Piecewise linear between the rows of the capitals' top, the x-height, the baseline and
// the descenders; anything above the capitals or below the descenders is held there.
int Row(int unitY, int cellHeight) {
  const double capTop = 0;
  const double xHeight = std::round(cellHeight * (1.0 - double(kXHeight) / kCapHeight));
  const double baseline = cellHeight;
  const double descent = cellHeight + kDescentRows;
  const double y = std::clamp(unitY, -kCapHeight, kDescent);
  if (y <= -kXHeight) {
    return Round(capTop + (y + kCapHeight) / (kCapHeight - kXHeight) * (xHeight - capTop));
  }
  if (y <= 0) return Round(xHeight + (y + kXHeight) / kXHeight * (baseline - xHeight));
  return Round(baseline + y / kDescent * (descent - baseline));
}

// The dots of i, j, !, : and the like are tiny closed outlines; on the grid each is one
// pixel, which keeps it apart from the stroke below it.
constexpr int kDotSize = 2;

struct Extent {
  int left, right, top, bottom;
};

Extent ExtentOf(const GlyphStroke& stroke) {
  Extent e{stroke.points[0].first, stroke.points[0].first, stroke.points[0].second,
           stroke.points[0].second};
  for (auto [x, y] : stroke.points) {
    e.left = std::min(e.left, x), e.right = std::max(e.right, x);
    e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
  }
  return e;
}

bool IsDot(const GlyphStroke& stroke) {
  const Extent e = ExtentOf(stroke);
  return stroke.points.size() > 2 && e.right - e.left <= kDotSize && e.bottom - e.top <= kDotSize;
}

bool HasMiddle(const Glyph& glyph, int inkLeft, int inkRight) {
  if ((inkLeft + inkRight) % 2 != 0) return false;
  for (const GlyphStroke& stroke : glyph.strokes) {
    for (auto [x, y] : stroke.points) {
      if (2 * x == inkLeft + inkRight) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<PixelSegment> FitGlyphToGrid(const Glyph& glyph, unsigned char c,
                                         double unitsToPixels, int cellHeight, int advance) {
  std::vector<PixelSegment> segments;
  if (glyph.strokes.empty()) return segments;
  int inkLeft = glyph.strokes[0].points[0].first, inkRight = inkLeft;
  for (const GlyphStroke& stroke : glyph.strokes) {
    const Extent e = ExtentOf(stroke);
    inkLeft = std::min(inkLeft, e.left);
    inkRight = std::max(inkRight, e.right);
  }
  // The ink's width in whole columns, and its place: centred where the glyph puts it, but
  // never in the last column of the advance, which stays blank.
  const int widest = c >= 'a' && c <= 'z' ? kWidestSmallLetter : kWidestInk;
  const int room = std::max(1, std::min(advance - 1, widest));
  // Rounded up: a bowl needs a column on each side of its counter.
  int columns = std::clamp(
      static_cast<int>(std::ceil((inkRight - inkLeft) * unitsToPixels - 0.05)) + 1, 1, room);
  // A glyph with a stroke on its middle (A, M, T, V, W, v, ...) keeps it on a middle column.
  if (columns % 2 == 0 && HasMiddle(glyph, inkLeft, inkRight)) --columns;
  const double centre = ((inkLeft + inkRight) / 2.0 - glyph.left) * unitsToPixels;
  const int first = std::clamp(Round(centre - (columns - 1) / 2.0), 0, room - columns);
  auto column = [&](int unitX) {
    if (inkRight == inkLeft) return first;
    return first + Round(double(unitX - inkLeft) / (inkRight - inkLeft) * (columns - 1));
  };
  for (const GlyphStroke& stroke : glyph.strokes) {
    const auto& points = stroke.points;
    if (IsDot(stroke)) {
      const Extent e = ExtentOf(stroke);
      const int x = column((e.left + e.right) / 2), y = Row((e.top + e.bottom) / 2, cellHeight);
      segments.push_back({x, y, x, y});
      continue;
    }
    if (points.size() == 1) {
      const int x = column(points[0].first), y = Row(points[0].second, cellHeight);
      segments.push_back({x, y, x, y});
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
      segments.push_back({column(points[i - 1].first), Row(points[i - 1].second, cellHeight),
                          column(points[i].first), Row(points[i].second, cellHeight)});
    }
  }
  return segments;
}

}  // namespace gyro
