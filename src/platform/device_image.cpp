/*
 * Converts the device screen row by row into an image, using each pixel's low four bits to pick
 * one of 16 palette entries.
 */
#include "platform/device_image.h"

namespace gyro {

RgbImage DeviceImage(const DeviceScreen& device, const Palette& palette) {
  RgbImage image(device.Width(), device.Height(), 3);
  const std::uint8_t* pixels = device.Pixels();
  for (int y = 0; y < device.Height(); ++y) {
    for (int x = 0; x < device.Width(); ++x) {
      image.SetRgb(x, y, palette[pixels[static_cast<std::size_t>(y) * device.Width() + x] & 0x0F]);
    }
  }
  return image;
}

}  // namespace gyro
