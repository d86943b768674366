#pragma once
// Cutting a text box's text into lines of a pixel width, in the current text style.
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace gyro {

struct WrappedText {
  std::vector<std::string> lines;
  int height = 2;  // of the frame: 2 + (number of lines) x (text height of "O" + 2)
};

// Characters are taken while the line is narrower than width, so a line may be one character
// wider. When text remains, the line is cut back to its last blank, which ends this line and
// also begins the next one. A line without such a blank is cut inside the word, and every line
// takes at least one character, so wrapping always ends.
WrappedText WrapText(const Graphics& graphics, const std::string& text, int width);

}  // namespace gyro
