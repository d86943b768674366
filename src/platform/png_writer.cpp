#include "platform/png_writer.h"

#include <png.h>

#include <cstring>

namespace gyro {
namespace {

png_image Header(const RgbImage& image) {
  png_image header;
  std::memset(&header, 0, sizeof header);
  header.version = PNG_IMAGE_VERSION;
  header.width = static_cast<png_uint_32>(image.width);
  header.height = static_cast<png_uint_32>(image.height);
  header.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  return header;
}

bool Encodable(const RgbImage& image) {
  return image.width > 0 && image.height > 0 && (image.channels == 3 || image.channels == 4) &&
         image.bytes.size() ==
             static_cast<std::size_t>(image.width) * image.height * image.channels;
}

}  // namespace

RgbImage ScreenImage(const Framebuffer& screen, const Palette& palette) {
  RgbImage image(kScreenWidth, kScreenHeight, 3);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) image.SetRgb(x, y, palette[screen.Get(x, y)]);
  }
  return image;
}

std::vector<unsigned char> EncodePng(const RgbImage& image) {
  std::vector<unsigned char> file;
  if (!Encodable(image)) return file;
  png_image header = Header(image);
  png_alloc_size_t size = 0;
  // The first call measures, the second writes.
  if (png_image_write_to_memory(&header, nullptr, &size, 0, image.bytes.data(), 0, nullptr) != 0) {
    file.resize(size);
    if (png_image_write_to_memory(&header, file.data(), &size, 0, image.bytes.data(), 0, nullptr) ==
        0) {
      file.clear();
    } else {
      file.resize(size);
    }
  }
  png_image_free(&header);
  return file;
}

bool WritePng(const RgbImage& image, const std::string& path) {
  if (!Encodable(image)) return false;
  png_image header = Header(image);
  const bool written =
      png_image_write_to_file(&header, path.c_str(), 0, image.bytes.data(), 0, nullptr) != 0;
  png_image_free(&header);
  return written;
}

bool WritePaletteImage(const std::vector<std::uint8_t>& indices, int width, int height,
                       const std::string& path) {
  if (width <= 0 || height <= 0 ||
      indices.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return false;
  }
  RgbImage image(width, height, 3);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    image.SetRgb(static_cast<int>(i % width), static_cast<int>(i / width),
                 kPaletteRgb[indices[i] & 0x0F]);
  }
  return WritePng(image, path);
}

bool WritePng(const Framebuffer& screen, const std::string& path) {
  return WritePng(ScreenImage(screen), path);
}

}  // namespace gyro
