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

}  // namespace gyro
