/*
 * Builds a text's pixel list by shifting each character's offsets, which are learnt once, on first
 * use, and then shared by the pixel and width calls.
 */
#include "objects/label_pixels.h"

#include "platform/framebuffer.h"

namespace gyro {
namespace {

// Where a character is laid out to learn its pixels: far enough from every edge.
constexpr int kOriginX = 100;
constexpr int kOriginY = 100;

}  // namespace

LabelPixels::Glyph& LabelPixels::Learnt(Graphics& graphics, char c) {
  // The cast keeps the index within 0 to 255 where char is signed.
  Glyph& glyph = glyphs_[static_cast<unsigned char>(c)];
  if (!glyph.known) {
    const std::string one(1, c);
    graphics.TextPixels(kOriginX, kOriginY, one, glyph.offsets);
    // Pixels are numbered row by row, so a pixel at column 103, row 98 becomes 3 - 2 *
    // kScreenWidth; offsets above the corner are negative.
    for (int& pixel : glyph.offsets) pixel -= kOriginY * kScreenWidth + kOriginX;
    glyph.width = graphics.TextWidth(one);
    glyph.known = true;
  }
  return glyph;
}

int LabelPixels::Width(Graphics& graphics, const std::string& text) {
  int width = 0;
  for (const char c : text) width += Learnt(graphics, c).width;
  return width;
}

int LabelPixels::Height(Graphics& graphics) {
  if (height_ < 0) height_ = graphics.TextHeight("");
  return height_;
}

void LabelPixels::Pixels(Graphics& graphics, int left, int top, const std::string& text,
                         std::vector<int>& out) {
  out.clear();
  int x = left;
  for (const char c : text) {
    const Glyph& glyph = Learnt(graphics, c);
    const int corner = top * kScreenWidth + x;
    for (const int offset : glyph.offsets) out.push_back(corner + offset);
    x += glyph.width;
  }
}

}  // namespace gyro
