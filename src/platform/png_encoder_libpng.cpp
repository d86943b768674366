// PNG encoding with libpng, in the desktop builds.
#include <png.h>

#include <cstring>

#include "platform/png_encodable.h"
#include "platform/png_writer.h"

namespace gyro {
namespace {

// libpng's simplified interface needs the structure zeroed and its version set before use. The
// format tells it whether a pixel has three or four bytes.
png_image Header(const RgbImage& image) {
  png_image header;
  std::memset(&header, 0, sizeof header);
  header.version = PNG_IMAGE_VERSION;
  header.width = static_cast<png_uint_32>(image.width);
  header.height = static_cast<png_uint_32>(image.height);
  header.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  return header;
}

}  // namespace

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
      // An empty vector is how the caller learns of a failure, so a half-written buffer is
      // dropped.
      file.clear();
    } else {
      // The second call sets size to the bytes it really wrote.
      file.resize(size);
    }
  }
  png_image_free(&header);
  return file;
}

bool WritePng(const RgbImage& image, const std::string& path) {
  if (!Encodable(image)) return false;
  png_image header = Header(image);
  // A row stride of 0 means rows packed without gaps, which agrees with the byte count Encodable
  // checked.
  const bool written =
      png_image_write_to_file(&header, path.c_str(), 0, image.bytes.data(), 0, nullptr) != 0;
  png_image_free(&header);
  return written;
}

}  // namespace gyro
