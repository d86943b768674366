/*
 * Looks palette indices up in a colour table to build RGB images, then passes them to the WritePng
 * that takes an image, which encodes and writes them.
 */
#include "platform/png_writer.h"

namespace gyro {

RgbImage ScreenImage(const Framebuffer& screen, const Palette& palette) {
  RgbImage image(kScreenWidth, kScreenHeight, 3);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) image.SetRgb(x, y, palette[screen.Get(x, y)]);
  }
  return image;
}

bool WritePaletteImage(const std::vector<std::uint8_t>& indices, int width, int height,
                       const std::string& path) {
  // The positive width also keeps the division and remainder below valid.
  if (width <= 0 || height <= 0 ||
      indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  RgbImage image(width, height, 3);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // With width 5, index 7 lands at x 2, y 1.
    image.SetRgb(static_cast<int>(i % width), static_cast<int>(i / width),
                 kPaletteRgb[indices[i] & 0x0F]);
  }
  return WritePng(image, path);
}

bool WritePng(const Framebuffer& screen, const std::string& path) {
  return WritePng(ScreenImage(screen), path);
}

}  // namespace gyro
