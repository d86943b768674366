#pragma once
// The Hershey font files, embedded at build time (see tools/embed_hershey_fonts.cpp).
namespace gyro {

extern const char kHersheyFutural[];  // simplex sans serif: the Small font
extern const char kHersheyRowmant[];  // triplex roman: the Triplex font
extern const char kHersheyFuturam[];  // duplex sans serif: the SansSerif font
extern const char kHersheyGreek[];    // simplex Greek: the theta

}  // namespace gyro
