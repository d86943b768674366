#pragma once
// Whether an image has the shape the PNG encoders take.
#include <cstddef>

#include "platform/rgb_image.h"

namespace gyro {

inline bool Encodable(const RgbImage& image) {
  return image.width > 0 && image.height > 0 && (image.channels == 3 || image.channels == 4) &&
         image.bytes.size() ==
             static_cast<std::size_t>(image.width) * image.height * image.channels;
}

}  // namespace gyro
