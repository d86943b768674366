#include "export/svg_number.h"

#include <cmath>
#include <cstdio>

namespace gyro {

std::string SvgNumber(double value, int digits) {
  if (!std::isfinite(value)) return "0";
  char text[400];
  // printf's fixed notation is exact, as to_chars's is; the browser build's library has
  // no floating to_chars.
  const int length = std::snprintf(text, sizeof text, "%.*f", digits, value);
  if (length < 0 || length >= static_cast<int>(sizeof text)) return "0";
  std::string number(text, static_cast<std::size_t>(length));
  if (number.find('.') != std::string::npos) {
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
  }
  if (number == "-0") number = "0";
  return number;
}

}  // namespace gyro
