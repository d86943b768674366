/*
 * Lays out and paints framed boxes of wrapped text, all state being held in the caller's TextBox.
 * InitTextBox only fills in and measures a box; nothing shows until a draw function passes its
 * colour pair to PaintTextBox. The stored height links the steps: erasing and hit testing rely on
 * the last measurement, so the old frame must be erased before a new text is measured.
 */
#include "display/text_box.h"

#include "display/mouse_layer.h"
#include "display/word_wrap.h"

namespace gyro {

namespace {

constexpr int kBlue = 1;
constexpr int kMargin = 5;  // between the text and the left and right lines of the frame
constexpr int kTextTop = 2;

std::string Cut(const std::string& text) { return text.substr(0, kTextBoxCapacity); }

// Clamps instead of wrapping round, so 40000 is stored as 32767.
std::int16_t ToPixel(int v) {
  if (v < INT16_MIN) return INT16_MIN;
  if (v > INT16_MAX) return INT16_MAX;
  return static_cast<std::int16_t>(v);
}

void Measure(Display& display, TextBox& box) {
  box.height = ToPixel(WrapText(display.graphics(), box.text, box.width).height);
}

void FillFrame(Graphics& graphics, const TextBox& box, int fillColour) {
  // The corners are worked out in int, so a box at the 16-bit limit can still be widened by the
  // margin.
  const int x1 = box.x - kMargin;
  const int x2 = box.x + box.width + kMargin;
  const int y2 = box.y + box.height;
  graphics.SetFillStyle(FillStyle::Solid, fillColour);
  graphics.Bar(x1, box.y, x2, y2);
  // The outline takes the graphics' current colour, which callers must set before they come here.
  graphics.Rectangle(x1, box.y, x2, y2);
}

}  // namespace

void InitTextBox(Display& display, int x, int y, int width, int fore, int back,
                 const std::string& text, TextBox& box) {
  box.x = ToPixel(x);
  box.y = ToPixel(y);
  box.width = ToPixel(width);
  box.fore = ToPixel(fore);
  box.back = ToPixel(back);
  box.highlighted = false;
  box.changed = false;
  box.text = Cut(text);
  Measure(display, box);
}

void PaintTextBox(Display& display, TextBox& box, int textColour, int fillColour) {
  if (box.text.empty()) return;
  Graphics& graphics = display.graphics();
  graphics.SetColour(textColour);
  HidePointer(display);
  // The frame as last measured; the writing below measures it again.
  FillFrame(graphics, box, fillColour);
  const WrappedText wrapped = WrapText(graphics, box.text, box.width);
  // The same step that WrapText adds to the height for each line: with an "O" 8 pixels high, three
  // lines start at y + 2, y + 12 and y + 22, and the height is 32.
  const int lineStep = graphics.TextHeight("O") + 2;
  int top = box.y + kTextTop;
  for (const std::string& line : wrapped.lines) {
    graphics.WriteText(box.x, top, line);
    top += lineStep;
  }
  box.height = ToPixel(wrapped.height);
  ShowPointer(display);
}

void DrawTextBox(Display& display, TextBox& box) { PaintTextBox(display, box, box.fore, box.back); }

void DrawTextBoxInverse(Display& display, TextBox& box) {
  PaintTextBox(display, box, box.back, box.fore);
}

void EraseTextBox(Display& display, TextBox& box) {
  Graphics& graphics = display.graphics();
  // The outline has to be blue as well, or the old frame's lines would stay visible.
  graphics.SetColour(kBlue);
  FillFrame(graphics, box, kBlue);
}

void SetMessage(Display& display, const std::string& text, TextBox& box) {
  const std::string cut = Cut(text);
  // The cut text is compared, so a longer text that differs only after its first 255 characters
  // counts as unchanged.
  if (cut == box.text) return;
  EraseTextBox(display, box);
  box.text = cut;
  Measure(display, box);
  DrawTextBox(display, box);
  if (!box.traceLabel.empty()) display.platform.Trace(box.traceLabel + " " + box.text);
}

bool PointerInBox(Display& display, const TextBox& box) {
  // With x = 100 and width = 50, pointer columns 95 to 154 are inside.
  const int x = PointerX(display);
  const int y = PointerY(display);
  return box.x - kMargin <= x && x < box.x + box.width + kMargin && box.y <= y &&
         y < box.y + box.height;
}

void SetHighlight(bool flag, TextBox& box) {
  if (box.highlighted == flag) return;
  box.highlighted = flag;
  box.changed = true;
}

}  // namespace gyro
