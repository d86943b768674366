/*
 * Draws a line of text by one of two routes. Grid-fitted text takes cached runs of pixels, made on
 * first use for a character and placed at the scaled pen position; other text maps the font's
 * strokes to device coordinates and draws them as lines. In both, the pen moves in logical pixels
 * and is scaled afresh for a character, so rounding does not build up along the line. Use must
 * come before Runs, since it sizes the cache and sets what the shapes are made from.
 */
#include "platform/device_text.h"

#include <algorithm>
#include <cmath>

#include "platform/stroked_text_grid_glyphs.h"

namespace gyro {

void DeviceGlyphRuns::Use(const StrokedFont& font, TextScale scale, double deviceScale,
                          int strokeWidth, int gridWidth) {
  // The font is compared by address, not by content.
  if (&font == font_ && scale.x == scale_.x && scale.y == scale_.y &&
      deviceScale == deviceScale_ && strokeWidth == strokeWidth_ && gridWidth == gridWidth_)
    return;
  font_ = &font, scale_ = scale, deviceScale_ = deviceScale;
  strokeWidth_ = strokeWidth, gridWidth_ = gridWidth;
  unitsToPixels_ = scale.x * deviceScale;
  height_ = static_cast<int>(std::lround(StrokedTextHeight(scale) * deviceScale));
  // Discards all shapes, so a reference got from Runs does not outlive a change of settings.
  entries_.assign(font.glyphs.size(), {});
}

const DeviceGlyphRuns::Shape& DeviceGlyphRuns::Runs(unsigned char c) {
  const StrokedFont& font = *font_;
  const TextScale scale = scale_;
  const double deviceScale = deviceScale_, unitsToPixels = unitsToPixels_;
  const int height = height_, strokeWidth = strokeWidth_;
  Entry& entry = entries_[c];
  if (entry.made) return entry.shape;
  // Set before fitting, so that a blank glyph, which returns early with its advance and an empty
  // box, is cached too.
  entry.made = true;
  entry.shape.advance = CharacterWidth(font, scale, c);
  // The advance is the same for the character wherever it stands, so that its shape is.
  const int advance = static_cast<int>(std::floor(CharacterWidth(font, scale, c) * deviceScale));
  const std::vector<GridPixel>& pixels = fitted_.Fitted(
      font, GridGlyph(font.glyphs[c], c), c, unitsToPixels, height, advance, deviceScale);
  if (pixels.empty()) return entry.shape;
  // Each pixel a strokeWidth square, marked on a map of the glyph's box and read off by rows.
  int left = pixels[0].x, top = pixels[0].y, right = left, bottom = top;
  for (GridPixel p : pixels) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  // The last pixel's square reaches strokeWidth - 1 further: x from 2 to 5 with a stroke of 2
  // gives 5 columns, 2 to 6.
  const int columns = right - left + strokeWidth, rows = bottom - top + strokeWidth;
  // The map merges overlapping squares. Pixels at x 2 and 3 with a stroke of 2 both cover 3, but
  // yield one run, 2 to 4; painted twice in exclusive-or, 3 would cancel out.
  std::vector<bool> ink(static_cast<std::size_t>(columns) * rows, false);
  for (GridPixel p : pixels) {
    for (int dy = 0; dy < strokeWidth; ++dy) {
      for (int dx = 0; dx < strokeWidth; ++dx) {
        ink[static_cast<std::size_t>(p.y - top + dy) * columns + (p.x - left + dx)] = true;
      }
    }
  }
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns;) {
      if (!ink[static_cast<std::size_t>(y) * columns + x]) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < columns && ink[static_cast<std::size_t>(y) * columns + x]) ++x;
      entry.shape.runs.push_back({top + y, left + from, left + x - 1});
    }
  }
  entry.shape.box = {left, top, left + columns - 1, top + rows - 1};
  for (const Run& run : entry.shape.runs) {
    // On a grid 1280 wide, a run at y 2 from x 3 to 6 becomes start 2563, length 4.
    entry.shape.offsets.push_back(
        {static_cast<std::ptrdiff_t>(run.y) * gridWidth_ + run.x1, run.x2 - run.x1 + 1});
  }
  return entry.shape;
}

namespace {

// A glyph's run of count pixels along a row: up to eight as one or two words, longer ones
// pixel by pixel; whether any changed, once none has.
bool PaintRun(DeviceRunPainter& paint, std::size_t index, int count, bool changed) {
  // Once a change is known, Fill skips the comparison; in exclusive-or it still goes through
  // Paint.
  auto words = [&](auto length) {
    if (changed) {
      paint.Fill(index, length, Contiguous{});
      return true;
    }
    return paint.Paint(index, length, Contiguous{});
  };
  // Six pixels go as four at index, then two at index + 4; words sees the moved index because it
  // captures by reference.
  auto twoWords = [&](auto length) {
    const bool first = words(StrokeCount<4>{});
    changed = changed || first;
    index += 4;
    // The call stands first so that || cannot skip painting the second part.
    return words(length) || first;
  };
  switch (count) {
    case 1: return words(StrokeCount<1>{});
    case 2: return words(StrokeCount<2>{});
    case 3: return words(StrokeCount<3>{});
    case 4: return words(StrokeCount<4>{});
    case 5: return twoWords(StrokeCount<1>{});
    case 6: return twoWords(StrokeCount<2>{});
    case 7: return twoWords(StrokeCount<3>{});
    case 8: return twoWords(StrokeCount<4>{});
    default: return words(count);
  }
}

}  // namespace

void DeviceText(const DeviceGrid& grid, const StrokedFont& font, TextScale scale, long long left,
                long long top, const std::string& text, DeviceGlyphRuns& glyphs,
                DeviceRunPainter& paint) {
  const int strokeWidth = grid.StrokeWidth();
  const long long hold = 1LL << 30;  // as far as logical text may start
  // Bounding the start leaves ample room in 64 bits for adding advances.
  top = std::clamp(top, -hold, hold);
  long long pen = std::clamp(left, -hold, hold);
  if (scale.gridFitted) glyphs.Use(font, scale, grid.scale, strokeWidth, grid.width);
  const long long y0 = grid.Edge(top);
  for (unsigned char c : text) {
    // A character beyond the font's table is skipped without moving the pen, which also keeps Runs
    // within its entries.
    if (c >= font.glyphs.size()) continue;
    if (scale.gridFitted) {
      const long long x0 = grid.Edge(pen);
      const DeviceGlyphRuns::Shape& shape = glyphs.Runs(c);
      const DeviceRect& box = shape.box;
      pen += shape.advance;
      if (!box.Empty() && x0 + box.left >= 0 && x0 + box.right < grid.width && y0 + box.top >= 0 &&
          y0 + box.bottom < grid.height) {
        // Wholly on the screen, as nearly every label is: no run needs clipping, and the
        // glyph's box is what changed.
        const auto left = static_cast<int>(x0), row = static_cast<int>(y0);
        const std::size_t corner = static_cast<std::size_t>(row) * grid.width + left;
        bool changed = false;
        for (const DeviceGlyphRuns::Shape::Offset& run : shape.offsets) {
          changed = PaintRun(paint, corner + run.start, run.length, changed);
        }
        if (changed) {
          paint.Include({left + box.left, row + box.top, left + box.right, row + box.bottom});
        }
        continue;
      }
      // Runs of a glyph partly off the screen go through Row one at a time; a blank glyph has
      // none.
      for (const DeviceGlyphRuns::Run& run : shape.runs) {
        device_raster_detail::Row(grid, y0 + run.y, x0 + run.x1, x0 + run.x2, paint);
      }
      continue;
    }
    const int advance = CharacterWidth(font, scale, c);
    const Glyph& glyph = font.glyphs[c];
    auto x = [&](int unitX) { return grid.Nearest(pen + (unitX - glyph.left) * scale.x); };
    auto y = [&](int unitY) {
      // Heights count down from the baseline at 0, and -kCapHeight lands on top. Parts below the
      // baseline are scaled by descent and parts above the capitals by ascent, each measured from
      // its own edge so the pieces join: with an ascent of 0.5, 4 units above the capitals become
      // 2.
      double shaped = unitY;
      if (unitY > 0) shaped = unitY * scale.descent;
      if (unitY < -kCapHeight) shaped = -kCapHeight + (unitY + kCapHeight) * scale.ascent;
      return grid.Nearest(top + (shaped + kCapHeight) * scale.y);
    };
    for (const GlyphStroke& stroke : glyph.strokes) {
      const auto& points = stroke.points;
      // A lone point has no segment for the loop below, so it is drawn as a line with both ends
      // the same.
      if (points.size() == 1) {
        DeviceLine(grid, x(points[0].first), y(points[0].second), x(points[0].first),
                   y(points[0].second), strokeWidth, paint);
      }
      for (std::size_t i = 1; i < points.size(); ++i) {
        DeviceLine(grid, x(points[i - 1].first), y(points[i - 1].second), x(points[i].first),
                   y(points[i].second), strokeWidth, paint);
      }
    }
    // Moved after the strokes are drawn, because x reads pen by reference.
    pen += advance;
  }
}

}  // namespace gyro
