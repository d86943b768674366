#pragma once
// Numbers as SVG writes them: fixed-point with at most the given digits after the point,
// trailing zeros dropped, never "-0", never an exponent, whatever the locale. Both builds
// print the same text for values that agree to the digits printed.
#include <string>

namespace gyro {

// Disk coordinates: a millionth of the disk's radius is a few thousandths of a screen pixel.
inline constexpr int kDiskDigits = 6;
// Picture pixels.
inline constexpr int kPixelDigits = 4;

std::string SvgNumber(double value, int digits);

}  // namespace gyro
