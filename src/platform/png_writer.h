#pragma once
// PNG files (8-bit RGB or RGBA): the screen and other images of palette indices in the
// palette colours, and images of any colours.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/rgb_image.h"
#include "platform/theme.h"

namespace gyro {

// The screen's palette colours as an RGB image.
RgbImage ScreenImage(const Framebuffer& screen, const Palette& palette = kPaletteRgb);

// The bytes of a PNG file of the image; empty when it cannot be encoded.
std::vector<unsigned char> EncodePng(const RgbImage& image);

// False when the file cannot be written.
bool WritePng(const RgbImage& image, const std::string& path);
bool WritePng(const Framebuffer& screen, const std::string& path);
// Any size, row by row from the top; indices keep their low 4 bits.
bool WritePaletteImage(const std::vector<std::uint8_t>& indices, int width, int height,
                       const std::string& path);

}  // namespace gyro
