#pragma once
// Laying out a line of text in a stroked font: integer sizes, pixel widths and heights, and
// the strokes as pixel line segments.
#include <functional>
#include <string>

#include "platform/stroked_font.h"
#include "platform/stroked_text_grid_fit.h"

namespace gyro {

// Pixels per font unit, horizontally and vertically.
struct TextScale {
  double x = 0;
  double y = 0;
  // Below the baseline the vertical scale is multiplied by this, so that descenders stay
  // inside the frame of a one-line text box (which has room for two rows below the baseline).
  double descent = 1;
  // Above the top of the capitals likewise (brackets, bars), so that they stay in the cell.
  double ascent = 1;
  // Drawn fitted to the pixel grid (stroked_text_grid_fit.h) rather than scaled.
  bool gridFitted = false;
};

// The scale of a font at a size (sizes below 1 count as 1, above 10 as 10).
TextScale ScaleOf(Font font, int size);

// The advance of one byte in whole pixels (0 for a byte without a glyph).
int CharacterWidth(const StrokedFont& font, TextScale scale, unsigned char c);
// The sum of the characters' widths, so that measuring piece by piece agrees with the whole.
int StrokedTextWidth(const StrokedFont& font, TextScale scale, const std::string& text);
// The height of the text's cell: from the top of the capitals to the baseline.
int StrokedTextHeight(TextScale scale);

// Calls line(x1, y1, x2, y2) for every stroke segment of the text whose cell has its top
// left corner at (left, top); the baseline is the row top + StrokedTextHeight. A cache, when
// given, keeps the grid-fitted glyphs between calls.
void StrokeText(const StrokedFont& font, TextScale scale, long long left, long long top,
                const std::string& text, const std::function<void(int, int, int, int)>& line,
                GridFitCache* cache = nullptr);

// Text fitted to the grid is drawn pixel by pixel from its kept glyphs, which is most of the
// text a drag redraws: the glyph of byte c (one that the font has) at a fitted scale, with
// its advance, fitted on first use. cellHeight is StrokedTextHeight(scale).
const KeptGlyph& KeptGridGlyph(const StrokedFont& font, TextScale scale, int cellHeight,
                               unsigned char c, GridFitCache& cache);
// StrokedTextWidth of text at a fitted scale.
int GridTextWidth(const StrokedFont& font, TextScale scale, const std::string& text,
                  GridFitCache& cache);
// pixel(x, y) for each pixel that StrokeText draws of text at a fitted scale, in the same
// order; coordinates are not held in range, which changes only pixels far off any screen.
template <class Pixel>
void EachGridTextPixel(const StrokedFont& font, TextScale scale, long long left, long long top,
                       const std::string& text, GridFitCache& cache, Pixel pixel) {
  const int height = StrokedTextHeight(scale);
  long long pen = left;
  for (unsigned char c : text) {
    if (c >= font.glyphs.size()) continue;
    const KeptGlyph& glyph = KeptGridGlyph(font, scale, height, c, cache);
    for (GridPixel p : glyph.pixels) pixel(pen + p.x, top + p.y);
    pen += glyph.advance;
  }
}

}  // namespace gyro
