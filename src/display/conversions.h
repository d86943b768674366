#pragma once
// The three conversions between numbers and text.
#include <cstdint>
#include <string>

#include "hypmath/build_real.h"

namespace gyro {

std::string IntToText(std::int32_t n);
// Fixed point with that many decimals, padded with blanks on the left up to width. A value
// without a real value never becomes text that is not a number (see the README).
std::string RealToText(Real x, int width, int decimals);
// Leading blanks skipped; anything that is not a whole decimal number gives 0.
Real TextToReal(const std::string& s);

}  // namespace gyro
