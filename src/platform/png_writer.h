#pragma once
// The screen as a 640 x 480 PNG of the palette colours (8-bit RGB).
#include <string>

#include "platform/framebuffer.h"

namespace gyro {

// False when the file cannot be written.
bool WritePng(const Framebuffer& screen, const std::string& path);

}  // namespace gyro
