#pragma once
// Compares the device screen with the logical one block by block, with the tolerance that
// drawing at another resolution needs and that still catches a misplaced or missing object:
// every logical pixel's colour is found on the device within kBlockReach logical pixels of
// its own block, and every device pixel's colour is a colour of the logical pixels within
// kBlockReach of its own. Glyphs fitted to the finer grid, curves from their precise geometry
// and bars ending next to them differ from the logical pixels by up to about two pixels.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device_raster.h"
#include "platform/device_screen.h"
#include "platform/framebuffer.h"

namespace gyro {

constexpr int kBlockReach = 2;

// Empty when the screens agree; else where and how they first differ.
inline std::string DeviceBlockMismatch(const Framebuffer& logical, const DeviceScreen& device) {
  const DeviceGrid grid = DeviceGrid::AtScale(device.Scale());
  if (device.Width() != grid.width || device.Height() != grid.height) return "wrong size";
  const std::uint8_t* pixels = device.Pixels();
  // The colours (as bits) of each logical pixel's device block.
  std::vector<std::uint16_t> blockColours(kScreenWidth * kScreenHeight, 0);
  for (int y = 0; y < kScreenHeight; ++y) {
    const long long top = grid.Edge(y), bottom = std::min<long long>(grid.Edge(y + 1), grid.height);
    for (int x = 0; x < kScreenWidth; ++x) {
      const long long left = grid.Edge(x), right = std::min<long long>(grid.Edge(x + 1), grid.width);
      std::uint16_t bits = 0;
      for (long long dy = top; dy < bottom; ++dy) {
        for (long long dx = left; dx < right; ++dx) bits |= 1u << pixels[dy * grid.width + dx];
      }
      blockColours[y * kScreenWidth + x] = bits;
    }
  }
  auto around = [](int x, int y, auto bitsAt) {
    std::uint16_t bits = 0;
    for (int ny = std::max(y - kBlockReach, 0); ny <= std::min(y + kBlockReach, kScreenHeight - 1);
         ++ny) {
      for (int nx = std::max(x - kBlockReach, 0); nx <= std::min(x + kBlockReach, kScreenWidth - 1);
           ++nx) {
        bits |= bitsAt(nx, ny);
      }
    }
    return bits;
  };
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int colour = logical.Get(x, y);
      const std::uint16_t onDevice =
          around(x, y, [&](int nx, int ny) { return blockColours[ny * kScreenWidth + nx]; });
      const std::uint16_t onLogical =
          around(x, y, [&](int nx, int ny) { return std::uint16_t(1u << logical.Get(nx, ny)); });
      const std::string at = " at logical (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      if ((onDevice & (1u << colour)) == 0) {
        return "colour " + std::to_string(colour) + at + " is not on the device near it";
      }
      const std::uint16_t stray = blockColours[y * kScreenWidth + x] & ~onLogical;
      if (stray != 0) {
        return "the device block" + at + " holds colours (bits " + std::to_string(stray) +
               ") that are not near it on the logical screen";
      }
    }
  }
  return "";
}

}  // namespace gyro
