#pragma once
// Stroked (vector) glyphs of the three fonts, taken from the Hershey fonts and embedded in
// the executable at build time.
#include <cstdint>
#include <string>
#include <vector>

namespace gyro {

enum class Font { Small = 1, Triplex = 2, SansSerif = 3 };

struct GlyphStroke {
  std::vector<std::pair<int, int>> points;  // font units, y downwards from the baseline
};

struct Glyph {
  int left = 0;   // advance runs from left to right, in font units
  int right = 0;
  std::vector<GlyphStroke> strokes;
};

struct StrokedFont {
  std::string name;
  std::vector<Glyph> glyphs;  // indexed by code-page-437 byte; empty when none
  bool Empty() const { return glyphs.empty(); }
};

// The fonts by Font value (index 0 unused).
struct FontSet {
  StrokedFont fonts[4];
};

const FontSet& EmbeddedFonts();

}  // namespace gyro
