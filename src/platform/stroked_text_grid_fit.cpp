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
int Row(int unitY, int cellHeight, int descentRows) {
  const double capTop = 0;
  const double xHeight = std::round(cellHeight * (1.0 - double(kXHeight) / kCapHeight));
  const double baseline = cellHeight;
  const double descent = cellHeight + descentRows;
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

struct Segment {
  int x1, y1, x2, y2;
};

int RoundAwayFrom(double v, double middle) {
  const double fraction = v - std::floor(v);
  if (std::abs(fraction - 0.5) > 1e-9) return Round(v);
  return static_cast<int>(v < middle ? std::floor(v) : std::ceil(v));
}

std::vector<GridPixel> Rasterise(const std::vector<Segment>& segments, double middleX,
                                 double middleY) {
  std::vector<GridPixel> pixels;
  for (const Segment& s : segments) {
    const int steps = std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1));
    for (int i = 0; i <= steps; ++i) {
      const double t = steps == 0 ? 0 : double(i) / steps;
      pixels.push_back({RoundAwayFrom(s.x1 + t * (s.x2 - s.x1), middleX),
                        RoundAwayFrom(s.y1 + t * (s.y2 - s.y1), middleY)});
    }
  }
  std::sort(pixels.begin(), pixels.end(),
            [](GridPixel a, GridPixel b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  pixels.erase(std::unique(pixels.begin(), pixels.end(),
                           [](GridPixel a, GridPixel b) { return a.x == b.x && a.y == b.y; }),
               pixels.end());
  return pixels;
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

const std::vector<GridPixel>& GridFitCache::Fitted(const StrokedFont& font, const Glyph& glyph,
                                                   unsigned char c, double unitsToPixels,
                                                   int cellHeight, int advance,
                                                   double pixelScale) {
  // The advance follows from the font, the character and the scale, so these make the key.
  if (font_ != &font || unitsToPixels_ != unitsToPixels || cellHeight_ != cellHeight ||
      pixelScale_ != pixelScale) {
    font_ = &font;
    unitsToPixels_ = unitsToPixels;
    cellHeight_ = cellHeight;
    pixelScale_ = pixelScale;
    glyphs_.assign(256, {});
    filled_.assign(256, false);
  }
  if (!filled_[c]) {
    glyphs_[c] = {FitGlyphToGrid(glyph, c, unitsToPixels, cellHeight, advance, pixelScale),
                  advance};
    filled_[c] = true;
  }
  return glyphs_[c].pixels;
}

std::vector<GridPixel> FitGlyphToGrid(const Glyph& glyph, unsigned char c,
                                      double unitsToPixels, int cellHeight, int advance,
                                      double pixelScale) {
  if (glyph.strokes.empty()) return {};
  const int descentRows = static_cast<int>(std::lround(kDescentRows * pixelScale));
  auto row = [&](int unitY) { return Row(unitY, cellHeight, descentRows); };
  std::vector<Segment> segments;
  int inkLeft = glyph.strokes[0].points[0].first, inkRight = inkLeft;
  for (const GlyphStroke& stroke : glyph.strokes) {
    const Extent e = ExtentOf(stroke);
    inkLeft = std::min(inkLeft, e.left);
    inkRight = std::max(inkRight, e.right);
  }
  // The ink's width in whole columns, and its place: centred where the glyph puts it, but
  // never in the last column of the advance, which stays blank.
  const int widest = static_cast<int>(
      std::floor((c >= 'a' && c <= 'z' ? kWidestSmallLetter : kWidestInk) * pixelScale));
  const int blank = std::max(1, static_cast<int>(std::lround(pixelScale)));
  const int room = std::max(1, std::min(advance - blank, widest));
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
      const int x = column((e.left + e.right) / 2), y = row((e.top + e.bottom) / 2);
      segments.push_back({x, y, x, y});
      continue;
    }
    if (points.size() == 1) {
      const int x = column(points[0].first), y = row(points[0].second);
      segments.push_back({x, y, x, y});
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
      segments.push_back({column(points[i - 1].first), row(points[i - 1].second),
                          column(points[i].first), row(points[i].second)});
    }
  }
  // Halves are rounded away from the middle of the ink, so that mirrored strokes give
  // mirrored pixels (both legs of A, both sides of O) and counters stay open.
  int top = segments[0].y1, bottom = top;
  for (const Segment& s : segments) {
    top = std::min({top, s.y1, s.y2});
    bottom = std::max({bottom, s.y1, s.y2});
  }
  return Rasterise(segments, first + (columns - 1) / 2.0, (top + bottom) / 2.0);
}

}  // namespace gyro
