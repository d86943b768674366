#include "display/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace gyro {

namespace {

constexpr int kMostDecimals = 12;
constexpr long double kTextLimit = 1e6L;  // values are written below this magnitude

Real LargestReal() {
#if defined(GYROGRAPH_REAL_X87)
  return std::numeric_limits<long double>::max();
#else
  return Real6::Largest();
#endif
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Advances pos over one or more digits; false when there is none.
bool SkipDigits(const std::string& s, std::size_t& pos) {
  const std::size_t first = pos;
  while (pos < s.size() && IsDigit(s[pos])) ++pos;
  return pos > first;
}

bool IsDecimalNumber(const std::string& s, std::size_t pos) {
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
  if (!SkipDigits(s, pos)) return false;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    if (!SkipDigits(s, pos)) return false;
  }
  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
    ++pos;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
    if (!SkipDigits(s, pos)) return false;
  }
  return pos == s.size();
}

}  // namespace

std::string IntToText(std::int32_t n) { return std::to_string(n); }

std::string RealToText(Real x, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMostDecimals);
  long double value = static_cast<long double>(x);
  if (std::isnan(value)) value = 0;
  const bool negative = value < 0;
  long double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // In units of the last decimal, rounded half away from zero; at most 1e6 * scale - 1.
  const long double largest = kTextLimit * scale - 1;
  const long double units = std::min(std::round(std::fabs(value) * scale), largest);
  const auto whole = static_cast<unsigned long long>(units);
  const auto scaleUnits = static_cast<unsigned long long>(scale);
  std::string text = std::to_string(whole / scaleUnits);
  if (decimals > 0) {
    std::string fraction = std::to_string(whole % scaleUnits);
    text += '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') +
            fraction;
  }
  // A value that rounds to zero is written without a sign.
  if (negative && whole != 0) text = '-' + text;
  const std::size_t wanted = static_cast<std::size_t>(std::clamp(width, 0, 255));
  if (text.size() < wanted) text.insert(0, wanted - text.size(), ' ');
  return text;
}

Real TextToReal(const std::string& s) {
  std::size_t pos = 0;
  while (pos < s.size() && s[pos] == ' ') ++pos;
  if (!IsDecimalNumber(s, pos)) return Real(0);
  if (s[pos] == '+') ++pos;  // from_chars takes no plus sign
  long double value = 0;
  const char* first = s.data() + pos;
  const char* last = s.data() + s.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error != std::errc() || end != last) return Real(0);
  const Real result = Real(value);
  // Beyond the 6-byte real's range: as large as it holds, so that both builds read a huge
  // radius as a point as far out as they can place it.
  if (!IsFinite(result)) return value < 0 ? -LargestReal() : LargestReal();
  return result;
}

}  // namespace gyro
