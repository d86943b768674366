#pragma once
// A framed, filled rectangle whose text is wrapped to a fixed width.
#include <cstdint>
#include <string>

#include "display/display.h"

namespace gyro {

// Texts are cut to this many characters.
constexpr std::size_t kTextBoxCapacity = 255;

struct TextBox {
  std::int16_t x = 0;       // left edge of the text; the frame starts 5 pixels further left
  std::int16_t y = 0;       // top of the frame; the first line is written 2 pixels lower
  std::int16_t width = 0;   // wrap width; the frame ends 5 pixels right of x + width
  std::int16_t height = 0;  // of the frame, recomputed whenever the text is measured or drawn
  std::int16_t fore = 15;   // text and frame drawn normally; fill drawn inverse
  std::int16_t back = 0;    // fill drawn normally; text and frame drawn inverse
  bool highlighted = false;
  bool changed = false;     // highlighted has changed since the box was last drawn
  std::string text;         // at most kTextBoxCapacity characters
  // When not empty, SetMessage reports every change of text to the event trace as this
  // label, a blank and the new text ("message", "panel 3"). InitTextBox leaves it alone.
  std::string traceLabel;
};

void InitTextBox(Display& display, int x, int y, int width, int fore, int back,
                 const std::string& text, TextBox& box);
// Hides the pointer, draws, and forces the pointer visible; an empty text draws nothing.
void PaintTextBox(Display& display, TextBox& box, int textColour, int fillColour);
void DrawTextBox(Display& display, TextBox& box);
void DrawTextBoxInverse(Display& display, TextBox& box);
// Fills the frame blue, even for an empty text; the pointer is not hidden for it.
void EraseTextBox(Display& display, TextBox& box);
// Nothing happens when the text is the one held; otherwise the old frame is erased first.
void SetMessage(Display& display, const std::string& text, TextBox& box);
// The right and bottom lines of the frame are outside. Reads x, then y.
bool PointerInBox(Display& display, const TextBox& box);
void SetHighlight(bool flag, TextBox& box);

}  // namespace gyro
