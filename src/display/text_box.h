#pragma once
// A framed, filled rectangle whose text is wrapped to a fixed width.
#include <cstdint>
#include <string>

#include "display/display.h"

namespace gyro {

struct TextBox {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int16_t fore = 15;
  std::int16_t back = 0;
  bool highlighted = false;
  bool changed = false;
  std::string text;  // at most 255 characters
  // When not empty, SetMessage reports every change of text to the event trace as this
  // label, a blank and the new text ("message", "panel 3").
  std::string traceLabel;
};

void InitTextBox(Display& display, int x, int y, int width, int fore, int back,
                 const std::string& text, TextBox& box);
void PaintTextBox(Display& display, TextBox& box, int textColour, int fillColour);
void DrawTextBox(Display& display, TextBox& box);
void DrawTextBoxInverse(Display& display, TextBox& box);
void EraseTextBox(Display& display, TextBox& box);
void SetMessage(Display& display, const std::string& text, TextBox& box);
bool PointerInBox(Display& display, const TextBox& box);
void SetHighlight(bool flag, TextBox& box);

}  // namespace gyro
