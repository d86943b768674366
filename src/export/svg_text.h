#pragma once
// A name as XML character data: the program's texts are bytes of code page 437, of which the
// stroked fonts show the printable ASCII characters and the theta (0xE9). Those become their
// Unicode characters, with the XML specials escaped; the bytes the screen does not show are
// left out, so that the file is always well-formed UTF-8.
#include <string>
#include <string_view>

namespace gyro {

std::string SvgText(std::string_view cp437);

}  // namespace gyro
