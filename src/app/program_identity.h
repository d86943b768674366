#pragma once
// The program's name and version as its command line reports them; the real type is the
// build's (GYROGRAPH_VERSION comes from the project's version in CMake).
#include <string_view>

namespace gyro {

#if GYROGRAPH_REAL_X87
inline constexpr std::string_view kProgramName = "gyrograph-x87";
inline constexpr std::string_view kRealTypeDescription = "80-bit extended reals";
#else
inline constexpr std::string_view kProgramName = "gyrograph";
inline constexpr std::string_view kRealTypeDescription = "6-byte reals";
#endif
inline constexpr std::string_view kProgramVersion = GYROGRAPH_VERSION;

}  // namespace gyro
