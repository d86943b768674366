#pragma once
// The pixels of short texts in the objects' font, put together from the pixels of each
// character, which the graphics library lays out once: a character's strokes are fitted to
// whole pixels, so at every place they set the same pixels, moved. Texts must lie inside the
// screen, as the labels in the disk do.
#include <array>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace gyro {

class LabelPixels {
 public:
  // What graphics.WriteText(left, top, text) sets, with left and top justification.
  void Pixels(Graphics& graphics, int left, int top, const std::string& text,
              std::vector<int>& out);
  // graphics.TextWidth(text) and graphics.TextHeight(text), from what is learnt.
  int Width(Graphics& graphics, const std::string& text);
  int Height(Graphics& graphics);

 private:
  struct Glyph {
    bool known = false;
    int width = 0;
    std::vector<int> offsets;  // from the character's top left corner
  };
  Glyph& Learnt(Graphics& graphics, char c);

  std::array<Glyph, 256> glyphs_{};
  int height_ = -1;  // none learnt
};

}  // namespace gyro
