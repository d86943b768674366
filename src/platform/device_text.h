#pragma once
// A line of stroked text drawn on a device screen: the same characters at the same logical
// places as on the logical screen, their strokes k times the size. The working screen's
// small text is fitted to the device grid as it is fitted to the logical one, so that every
// letter is drawn alike wherever it stands.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/device_raster.h"
#include "platform/device_runs.h"
#include "platform/stroked_text.h"
#include "platform/stroked_text_grid_fit.h"

namespace gyro {

// The fitted glyphs with their strokes widened, as the runs of each row from the cell's top
// left corner: made once for a font, size and device scale, since the same few characters are
// drawn over and over.
class DeviceGlyphRuns {
 public:
  struct Run {
    int y, x1, x2;
  };
  // A glyph's runs, the box that holds them and its logical advance; each run also as its
  // first pixel's offset from the cell's corner on a screen gridWidth wide, and its length.
  struct Shape {
    std::vector<Run> runs;
    DeviceRect box;
    int advance = 0;
    struct Offset {
      std::ptrdiff_t start;
      int length;
    };
    std::vector<Offset> offsets;
  };
  // Readies the glyphs of this font and size on a screen at this scale, gridWidth wide: the
  // same as last time keeps what was made.
  void Use(const StrokedFont& font, TextScale scale, double deviceScale, int strokeWidth,
           int gridWidth);
  // The glyph of c (below the font's size), in the font and size last used.
  const Shape& Runs(unsigned char c);

 private:
  struct Entry {
    bool made = false;
    Shape shape;
  };
  GridFitCache fitted_;
  const StrokedFont* font_ = nullptr;
  TextScale scale_;
  double unitsToPixels_ = 0;
  int height_ = 0;
  double deviceScale_ = 0;
  int strokeWidth_ = 0;
  int gridWidth_ = 0;
  std::vector<Entry> entries_;
};

// Paints the text whose logical cell has its top left corner at (left, top); a pixel may be
// painted more than once.
void DeviceText(const DeviceGrid& grid, const StrokedFont& font, TextScale scale, long long left,
                long long top, const std::string& text, DeviceGlyphRuns& glyphs,
                DeviceRunPainter& paint);

}  // namespace gyro
