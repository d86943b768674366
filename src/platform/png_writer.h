#pragma once
// Images of palette indices as PNG files of the palette colours (8-bit RGB).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace gyro {

// False when the file cannot be written.
bool WritePng(const Framebuffer& screen, const std::string& path);
// Any size, row by row from the top; indices keep their low 4 bits.
bool WritePaletteImage(const std::vector<std::uint8_t>& indices, int width, int height,
                       const std::string& path);

}  // namespace gyro
