#pragma once
// The three conversions between numbers and text.
#include <cstdint>
#include <string>

#include "hypmath/build_real.h"

namespace gyro {

std::string IntToText(std::int32_t n);
// Fixed point with that many decimals (0 to 12), rounded half away from zero, padded with
// blanks on the left up to width. A value without a real value never becomes text that is
// not a number: NaN is written as 0, and values beyond the largest value below 1e6 with that
// many decimals (999999.999 for 3), infinities included, as that value with their sign.
std::string RealToText(Real x, int width, int decimals);
// Leading blanks skipped; the rest must be exactly an optional sign, digits, optionally '.'
// and digits, optionally e or E, an optional sign and digits. Anything else gives 0. A value
// beyond the range of the 6-byte real gives its largest value with the sign; beyond the
// extended real's, 0.
Real TextToReal(const std::string& s);

}  // namespace gyro
