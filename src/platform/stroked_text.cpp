#include "platform/stroked_text.h"

#include <algorithm>
#include <cmath>

#include "platform/stroked_text_grid_fit.h"
#include "platform/stroked_text_grid_glyphs.h"

namespace gyro {

namespace {

// Pixels per font unit at size 1. Small is condensed so that at size 4, with capitals 8
// pixels high, its widest capital advances by 8 pixels, and there it is fitted to the pixel
// grid (stroked_text_grid_fit.h). At other sizes its descenders are shortened and its
// brackets cut at the capitals' height, so that every glyph stays inside a one-line text box
// and the entry line, whose erasing covers two rows below the baseline and nothing above the
// capitals. Triplex is a little wide, so that the title fills its ellipse; SansSerif keeps
// the glyphs' proportions.
TextScale UnitScale(Font font) {
  switch (font) {
    case Font::Small:
      return {7.5 / (4 * 24), 8.0 / (4 * kCapHeight), 0.6, 0};
    case Font::Triplex:
      return {0.34, 0.32};
    case Font::SansSerif:
      return {0.33, 0.33};
  }
  return {7.5 / (4 * 24), 8.0 / (4 * kCapHeight), 0.6, 0};
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Every text of the working screen is Small at this size; there, plain scaling leaves too
// few pixels per letter, so its glyphs are fitted to the pixel grid.
constexpr int kWorkingScreenSize = 4;

}  // namespace

TextScale ScaleOf(Font font, int size) {
  size = std::clamp(size, 1, 10);
  TextScale unit = UnitScale(font);
  return {unit.x * size, unit.y * size, unit.descent, unit.ascent,
          font == Font::Small && size == kWorkingScreenSize};
}

int CharacterWidth(const StrokedFont& font, TextScale scale, unsigned char c) {
  if (c >= font.glyphs.size()) return 0;
  const Glyph& glyph = scale.gridFitted ? GridGlyph(font.glyphs[c], c) : font.glyphs[c];
  return Round((glyph.right - glyph.left) * scale.x);
}

int StrokedTextWidth(const StrokedFont& font, TextScale scale, const std::string& text) {
  int width = 0;
  for (unsigned char c : text) width += CharacterWidth(font, scale, c);
  return width;
}

int StrokedTextHeight(TextScale scale) { return Round(kCapHeight * scale.y); }

const KeptGlyph& KeptGridGlyph(const StrokedFont& font, TextScale scale, int cellHeight,
                               unsigned char c, GridFitCache& cache) {
  if (const KeptGlyph* kept = cache.Find(font, c, scale.x, cellHeight)) return *kept;
  cache.Fitted(font, GridGlyph(font.glyphs[c], c), c, scale.x, cellHeight,
               CharacterWidth(font, scale, c));
  return *cache.Find(font, c, scale.x, cellHeight);
}

int GridTextWidth(const StrokedFont& font, TextScale scale, const std::string& text,
                  GridFitCache& cache) {
  const int height = StrokedTextHeight(scale);
  int width = 0;
  for (unsigned char c : text) {
    if (c < font.glyphs.size()) width += KeptGridGlyph(font, scale, height, c, cache).advance;
  }
  return width;
}

void StrokeText(const StrokedFont& font, TextScale scale, long long left, long long top,
                const std::string& text, const std::function<void(int, int, int, int)>& line,
                GridFitCache* cache) {
  // Text may start anywhere; far from the screen its coordinates are held within a range
  // where no sum overflows, which moves nothing that could be seen.
  auto hold = [](long long v) { return static_cast<int>(std::clamp(v, -(1LL << 30), 1LL << 30)); };
  long long pen = left;
  for (unsigned char c : text) {
    if (c >= font.glyphs.size()) continue;
    const Glyph& glyph = font.glyphs[c];
    if (scale.gridFitted) {
      const Glyph& fitting = GridGlyph(glyph, c);
      const int height = StrokedTextHeight(scale), advance = CharacterWidth(font, scale, c);
      std::vector<GridPixel> unkept;
      const std::vector<GridPixel>& pixels =
          cache ? cache->Fitted(font, fitting, c, scale.x, height, advance)
                : (unkept = FitGlyphToGrid(fitting, c, scale.x, height, advance));
      for (GridPixel p : pixels) {
        line(hold(pen + p.x), hold(top + p.y), hold(pen + p.x), hold(top + p.y));
      }
      pen += CharacterWidth(font, scale, c);
      continue;
    }
    auto x = [&](int unitX) { return hold(pen + Round((unitX - glyph.left) * scale.x)); };
    auto y = [&](int unitY) {
      double shaped = unitY;
      if (unitY > 0) shaped = unitY * scale.descent;
      if (unitY < -kCapHeight) shaped = -kCapHeight + (unitY + kCapHeight) * scale.ascent;
      return hold(top + Round((shaped + kCapHeight) * scale.y));
    };
    for (const GlyphStroke& stroke : glyph.strokes) {
      const auto& points = stroke.points;
      if (points.size() == 1) line(x(points[0].first), y(points[0].second),
                                   x(points[0].first), y(points[0].second));
      for (std::size_t i = 1; i < points.size(); ++i) {
        line(x(points[i - 1].first), y(points[i - 1].second), x(points[i].first),
             y(points[i].second));
      }
    }
    pen += CharacterWidth(font, scale, c);
  }
}

}  // namespace gyro
