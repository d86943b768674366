#include "platform/device_text.h"

#include <algorithm>
#include <cmath>

#include "platform/stroked_text_grid_glyphs.h"

namespace gyro {

namespace {

// The glyph fitted to the device grid, kept in the cache between texts.
const std::vector<GridPixel>& FittedOnDevice(GridFitCache& cache, const StrokedFont& font,
                                             unsigned char c, TextScale scale,
                                             double deviceScale) {
  const int height = static_cast<int>(std::lround(StrokedTextHeight(scale) * deviceScale));
  // The advance is the same for the character wherever it stands, so that its shape is.
  const int advance = static_cast<int>(std::floor(CharacterWidth(font, scale, c) * deviceScale));
  return cache.Fitted(font, GridGlyph(font.glyphs[c], c), c, scale.x * deviceScale, height,
                      advance, deviceScale);
}

}  // namespace

void DeviceTextPixels(const DeviceGrid& grid, const StrokedFont& font, TextScale scale,
                      long long left, long long top, const std::string& text,
                      GridFitCache& cache, PixelList& out) {
  const int strokeWidth = grid.StrokeWidth();
  const long long hold = 1LL << 30;  // as far as logical text may start
  top = std::clamp(top, -hold, hold);
  long long pen = std::clamp(left, -hold, hold);
  for (unsigned char c : text) {
    if (c >= font.glyphs.size()) continue;
    const int advance = CharacterWidth(font, scale, c);
    if (scale.gridFitted) {
      const long long x0 = grid.Edge(pen), y0 = grid.Edge(top);
      for (GridPixel p : FittedOnDevice(cache, font, c, scale, grid.scale)) {
        for (int dy = 0; dy < strokeWidth; ++dy) {
          for (int dx = 0; dx < strokeWidth; ++dx) {
            const long long x = x0 + p.x + dx, y = y0 + p.y + dy;
            if (x >= 0 && x < grid.width && y >= 0 && y < grid.height) {
              out.push_back(static_cast<int>(y * grid.width + x));
            }
          }
        }
      }
      pen += advance;
      continue;
    }
    const Glyph& glyph = font.glyphs[c];
    auto x = [&](int unitX) { return grid.Nearest(pen + (unitX - glyph.left) * scale.x); };
    auto y = [&](int unitY) {
      double shaped = unitY;
      if (unitY > 0) shaped = unitY * scale.descent;
      if (unitY < -kCapHeight) shaped = -kCapHeight + (unitY + kCapHeight) * scale.ascent;
      return grid.Nearest(top + (shaped + kCapHeight) * scale.y);
    };
    for (const GlyphStroke& stroke : glyph.strokes) {
      const auto& points = stroke.points;
      if (points.size() == 1) {
        DeviceLine(grid, x(points[0].first), y(points[0].second), x(points[0].first),
                   y(points[0].second), strokeWidth, out);
      }
      for (std::size_t i = 1; i < points.size(); ++i) {
        DeviceLine(grid, x(points[i - 1].first), y(points[i - 1].second), x(points[i].first),
                   y(points[i].second), strokeWidth, out);
      }
    }
    pen += advance;
  }
  // Text is always copied: a pixel that comes twice does no harm, so none is sorted out.
}

}  // namespace gyro
