#include "export/png_picture.h"

#include "platform/device_raster.h"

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

RgbImage PngPicture(DeviceScreen& device, const PictureFrame& frame, int scale,
                    const Palette& palette) {
  const double before = device.Scale();
  device.SetScale(scale);
  const DeviceGrid grid = DeviceGrid::AtScale(device.Scale());
  const long long left = grid.Edge(frame.left), top = grid.Edge(frame.top);
  RgbImage image(static_cast<int>(grid.Edge(frame.left + frame.width) - left),
                 static_cast<int>(grid.Edge(frame.top + frame.height) - top), 3);
  const std::uint8_t* pixels = device.Pixels();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.SetRgb(x, y, palette[pixels[(top + y) * device.Width() + left + x] & 0x0F]);
    }
  }
  device.SetScale(before);
  return image;
}

}  // namespace gyro
