#include "export/svg_number.h"

#include <charconv>
#include <cmath>

namespace gyro {

std::string SvgNumber(double value, int digits) {
  if (!std::isfinite(value)) return "0";
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
  if (result.ec != std::errc()) return "0";
  std::string number(text, result.ptr);
  if (number.find('.') != std::string::npos) {
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
  }
  if (number == "-0") number = "0";
  return number;
}

}  // namespace gyro
