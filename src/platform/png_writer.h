#pragma once
// PNG files of the screen (640 x 480 in the palette colours) and of other images.
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/rgb_image.h"

namespace gyro {

// The screen's palette colours as an RGB image.
RgbImage ScreenImage(const Framebuffer& screen);

// The bytes of a PNG file of the image; empty when it cannot be encoded.
std::vector<unsigned char> EncodePng(const RgbImage& image);

// False when the file cannot be written.
bool WritePng(const RgbImage& image, const std::string& path);
bool WritePng(const Framebuffer& screen, const std::string& path);

}  // namespace gyro
