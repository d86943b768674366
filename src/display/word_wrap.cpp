#include "display/word_wrap.h"

namespace gyro {

WrappedText WrapText(const Graphics& graphics, const std::string& text, int width) {
  WrappedText wrapped;
  const int lineHeight = graphics.TextHeight("O");
  const std::size_t n = text.size();
  std::size_t start = 0;  // first character of the line
  std::size_t pos = 0;    // next character to measure
  while (pos < n) {
    int w = 0;
    do {
      w += graphics.TextWidth(std::string(1, text[pos]));
      ++pos;
    } while (w < width && pos < n);
    std::size_t end = pos;  // one past the last character of the line
    if (pos < n) {
      std::size_t blank = pos;
      while (blank > start && text[blank] != ' ') --blank;
      if (blank > start) {
        end = blank + 1;  // the blank ends this line ...
        pos = blank;      // ... and begins the next
      }
    }
    wrapped.lines.push_back(text.substr(start, end - start));
    start = pos;
    wrapped.height += lineHeight + 2;
  }
  return wrapped;
}

}  // namespace gyro
