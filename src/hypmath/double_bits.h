#pragma once
// A double's bit pattern and back. std::bit_cast would do, but the browser build's library
// predates it; the copy compiles to the same single move.
#include <cstdint>
#include <cstring>

namespace gyro {

inline std::uint64_t DoubleBits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

inline double DoubleFromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace gyro
