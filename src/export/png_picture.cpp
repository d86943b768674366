#include "export/png_picture.h"

namespace gyro {

RgbImage PngPicture(const Framebuffer& screen, const PictureFrame& frame, int scale,
                    const Palette& palette) {
  RgbImage image(frame.width * scale, frame.height * scale, 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.SetRgb(x, y, palette[screen.Get(frame.left + x / scale, frame.top + y / scale)]);
    }
  }
  return image;
}

}  // namespace gyro
