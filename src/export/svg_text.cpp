/*
 * Builds the text in one pass over the input bytes, so the ampersand of an escape just written is
 * never escaped again.
 */
#include "export/svg_text.h"

#include "platform/stroked_font.h"

namespace gyro {

std::string SvgText(std::string_view cp437) {
  std::string text;
  for (const char c : cp437) {
    // Where char is signed, 0xE9 would be negative; the cast makes it 233.
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '>':
        text += "&gt;";
        break;
      case '"':
        text += "&quot;";
        break;
      case kThetaByte:
        text += "\xCE\x98";  // U+0398
        break;
      default:
        if (byte >= 32 && byte < 127) text += c;
    }
  }
  return text;
}

}  // namespace gyro
