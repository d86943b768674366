/*
 * Builds the RGB image of a frame in two ways: by enlarging framebuffer pixels into blocks, or by
 * having the device screen draw at the wanted scale and copying the part framed.
 */
#include "export/png_picture.h"

#include "platform/device_raster.h"

namespace gyro {

RgbImage PngPicture(const Framebuffer& screen, const PictureFrame& frame, double scale,
                    const Palette& palette) {
  const DeviceGrid grid = DeviceGrid::AtScale(scale);
  const PictureFrame area = FrameAtScale(frame, scale);
  RgbImage image(area.width, area.height, 3);
  for (int y = frame.top; y < frame.top + frame.height; ++y) {
    // A block ends where the next one begins, so blocks neither overlap nor leave gaps. Below
    // scale 1 there are fewer rows than screen pixels, so some pixels get an empty range and
    // vanish.
    const int rowEnd = static_cast<int>(grid.Edge(y + 1)) - area.top;
    for (int row = static_cast<int>(grid.Edge(y)) - area.top; row < rowEnd; ++row) {
      for (int x = frame.left; x < frame.left + frame.width; ++x) {
        const std::uint32_t colour = palette[screen.Get(x, y)];
        const int columnEnd = static_cast<int>(grid.Edge(x + 1)) - area.left;
        for (int column = static_cast<int>(grid.Edge(x)) - area.left; column < columnEnd;
             ++column) {
          image.SetRgb(column, row, colour);
        }
      }
    }
  }
  return image;
}

RgbImage PngPicture(DeviceScreen& device, const PictureFrame& frame, double scale,
                    const Palette& palette) {
  const double before = device.Scale();
  device.SetScale(scale);
  // The device's own scale is used, so the frame matches what it draws. The pixels are fetched
  // after the change of scale for the same reason.
  const PictureFrame area = FrameAtScale(frame, device.Scale());
  RgbImage image(area.width, area.height, 3);
  const std::uint8_t* pixels = device.Pixels();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The mask keeps the palette index within 0 to 15.
      image.SetRgb(x, y,
                   palette[pixels[static_cast<long long>(area.top + y) * device.Width() +
                                  area.left + x] &
                           0x0F]);
    }
  }
  device.SetScale(before);
  return image;
}

}  // namespace gyro
