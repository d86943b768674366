#pragma once
// A glyph's strokes fitted to the pixel grid, for text so small that plain scaling blurs
// the letters into each other: capitals, x-height, baseline and descenders each land on a
// row of their own, the ink keeps a blank column before the next character, and a few
// glyphs that look alike at that size get the marks that tell them apart.
#include <vector>

#include "platform/stroked_font.h"

namespace gyro {

// A pixel from the top left corner of the character's cell; the baseline is row cellHeight.
struct GridPixel {
  int x = 0, y = 0;
};

// The glyph of character c at unitsToPixels pixels per font unit across, in a cell
// cellHeight rows high (capitals from row 0 to the baseline) and advance columns wide.
// Each pixel once. At a pixelScale other than 1 the glyph is fitted to a grid that many times
// finer than the screen's, with the rows and columns that the screen keeps free scaled alike.
std::vector<GridPixel> FitGlyphToGrid(const Glyph& glyph, unsigned char c,
                                      double unitsToPixels, int cellHeight, int advance,
                                      double pixelScale = 1);

// A fitted glyph with the advance it was fitted to.
struct KeptGlyph {
  std::vector<GridPixel> pixels;
  int advance = 0;
};

// Fitted glyphs kept for one font at one size, since the fitting costs far more than
// plotting its pixels and the same few characters are drawn over and over.
class GridFitCache {
 public:
  // pixelScale is FitGlyphToGrid's: the device pixels to one logical pixel.
  const std::vector<GridPixel>& Fitted(const StrokedFont& font, const Glyph& glyph,
                                       unsigned char c, double unitsToPixels, int cellHeight,
                                       int advance, double pixelScale = 1);
  // The glyph of c as Fitted keeps it for these settings, or nullptr when it has not been
  // fitted for them yet.
  const KeptGlyph* Find(const StrokedFont& font, unsigned char c, double unitsToPixels,
                        int cellHeight, double pixelScale = 1) const {
    if (font_ != &font || unitsToPixels_ != unitsToPixels || cellHeight_ != cellHeight ||
        pixelScale_ != pixelScale || !filled_[c]) {
      return nullptr;
    }
    return &glyphs_[c];
  }

 private:
  const StrokedFont* font_ = nullptr;
  double unitsToPixels_ = 0;
  int cellHeight_ = 0;
  double pixelScale_ = 1;
  std::vector<KeptGlyph> glyphs_;
  std::vector<bool> filled_;
};

}  // namespace gyro
