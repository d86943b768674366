#pragma once
// The real type of this build: gyrograph uses the 6-byte real, gyrograph-x87 the 80-bit
// extended real. Every layer above hypmath is compiled once for each.
#include "hypmath/real_functions.h"

namespace gyro {
#if defined(GYROGRAPH_REAL_X87)
using Real = long double;
#else
using Real = Real6;
#endif
}  // namespace gyro
