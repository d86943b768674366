#pragma once
// The glyphs that text fitted to the pixel grid draws: the Hershey glyph, or for the few
// characters that look like another at a few pixels the glyph redrawn with the mark that
// tells them apart (in font units, like the Hershey glyphs).
#include "platform/stroked_font.h"

namespace gyro {

const Glyph& GridGlyph(const Glyph& hershey, unsigned char c);

}  // namespace gyro
