#include "platform/png_writer.h"

#include <png.h>

#include <cstring>

namespace gyro {

bool WritePaletteImage(const std::vector<std::uint8_t>& indices, int width, int height,
                       const std::string& path) {
  if (width <= 0 || height <= 0 ||
      indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  std::vector<png_byte> rgb(indices.size() * 3);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    std::uint32_t colour = kPaletteRgb[indices[i] & 0x0F];
    rgb[3 * i] = static_cast<png_byte>(colour >> 16);
    rgb[3 * i + 1] = static_cast<png_byte>(colour >> 8);
    rgb[3 * i + 2] = static_cast<png_byte>(colour);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

bool WritePng(const Framebuffer& screen, const std::string& path) {
  return WritePaletteImage({screen.pixels().begin(), screen.pixels().end()}, kScreenWidth,
                           kScreenHeight, path);
}

}  // namespace gyro
