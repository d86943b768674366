#pragma once
// An image of 8-bit channels, rows top first: 3 channels (RGB) or 4 (RGBA, straight alpha).
// Pictures that are not the 640 x 480 screen: exported figures and the program's icons.
#include <cstdint>
#include <vector>

namespace gyro {

struct RgbImage {
  RgbImage(int widthIn, int heightIn, int channelsIn)
      : width(widthIn),
        height(heightIn),
        channels(channelsIn),
        bytes(static_cast<std::size_t>(widthIn) * heightIn * channelsIn, 0) {}

  std::uint8_t* At(int x, int y) {
    return &bytes[(static_cast<std::size_t>(y) * width + x) * channels];
  }
  const std::uint8_t* At(int x, int y) const {
    return &bytes[(static_cast<std::size_t>(y) * width + x) * channels];
  }
  // The first three channels from 0xRRGGBB.
  void SetRgb(int x, int y, std::uint32_t rgb) {
    std::uint8_t* p = At(x, y);
    p[0] = static_cast<std::uint8_t>(rgb >> 16);
    p[1] = static_cast<std::uint8_t>(rgb >> 8);
    p[2] = static_cast<std::uint8_t>(rgb);
  }

  int width;
  int height;
  int channels;
  std::vector<std::uint8_t> bytes;
};

}  // namespace gyro
