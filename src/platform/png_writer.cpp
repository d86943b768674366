#include "platform/png_writer.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace gyro {

bool WritePng(const Framebuffer& screen, const std::string& path) {
  std::vector<png_byte> rgb(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 3);
  for (std::size_t i = 0; i < screen.pixels().size(); ++i) {
    std::uint32_t colour = kPaletteRgb[screen.pixels()[i] & 0x0F];
    rgb[3 * i] = static_cast<png_byte>(colour >> 16);
    rgb[3 * i + 1] = static_cast<png_byte>(colour >> 8);
    rgb[3 * i + 2] = static_cast<png_byte>(colour);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB;
  bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace gyro
