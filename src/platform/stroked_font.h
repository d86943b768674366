#pragma once
// Stroked (vector) glyphs of the three fonts, taken from the Hershey fonts and embedded in
// the executable at build time.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gyro {

enum class Font { Small = 1, Triplex = 2, SansSerif = 3 };

// Glyph coordinates: capitals reach from the baseline (y 0) up to y = -kCapHeight.
constexpr int kCapHeight = 21;
// Code page 437's capital theta.
constexpr unsigned char kThetaByte = 0xE9;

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

// The glyphs of a Hershey font file (.jhf) in file order: each record is a 5-character id,
// a 3-character count of coordinate pairs, then the pairs (each character minus 'R'); the
// first pair is the left and right bound, " R" lifts the pen. A record may go on over the
// following lines. Reading stops at the first malformed or cut-off record, and then
// *complete (when given) is false.
std::vector<Glyph> ParseHersheyGlyphs(std::string_view text, bool* complete = nullptr);

// A font whose bytes 32 to 126 show the 95 printable glyphs in order and byte 0xE9 the
// theta; every other byte has no glyph. Fewer than 95 printable glyphs give an empty font.
StrokedFont MakeStrokedFont(std::string name, const std::vector<Glyph>& printable,
                            const Glyph& theta);

}  // namespace gyro
