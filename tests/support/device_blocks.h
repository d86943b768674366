#pragma once
// Compares the device screen with the logical one block by block, with the tolerance that
// drawing at another resolution needs and that still catches a misplaced, missing or
// left-over object: every logical pixel's colour is found on the device within kBlockReach
// logical pixels of its own block, and where the logical screen is one colour all around
// (kBlockReach pixels every way), the device block is that colour alone. Glyphs fitted to
// the finer grid, curves from their precise geometry and bars ending next to them differ
// from the logical pixels by up to about two pixels; and where things cross, a device
// stroke covers less of what lies below than a logical pixel does, and of two curves that
// nearly coincide shows the one drawn last.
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
  // The colours within kBlockReach of each logical pixel, on each screen: spread along the
  // rows, then along the columns.
  auto spread = [](std::vector<std::uint16_t> bits) {
    std::vector<std::uint16_t> across(bits.size(), 0);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        std::uint16_t all = 0;
        for (int nx = std::max(x - kBlockReach, 0); nx <= std::min(x + kBlockReach, kScreenWidth - 1); ++nx) {
          all |= bits[y * kScreenWidth + nx];
        }
        across[y * kScreenWidth + x] = all;
      }
    }
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        std::uint16_t all = 0;
        for (int ny = std::max(y - kBlockReach, 0); ny <= std::min(y + kBlockReach, kScreenHeight - 1); ++ny) {
          all |= across[ny * kScreenWidth + x];
        }
        bits[y * kScreenWidth + x] = all;
      }
    }
    return bits;
  };
  std::vector<std::uint16_t> logicalColours(kScreenWidth * kScreenHeight);
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    logicalColours[i] = static_cast<std::uint16_t>(1u << logical.pixels()[i]);
  }
  const std::vector<std::uint16_t> nearOnDevice = spread(blockColours);
  const std::vector<std::uint16_t> nearOnLogical = spread(logicalColours);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int at = y * kScreenWidth + x;
      const int colour = logical.Get(x, y);
      auto where = [x, y] { return " at logical (" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
      // Specks of a colour (at most two pixels of it among the nine around) are where two
      // curves nearly coincide and the finer screen shows the one drawn last; any object,
      // down to a one-pixel line, has more.
      int same = 0;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, kScreenHeight - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, kScreenWidth - 1); ++nx) {
          same += logical.Get(nx, ny) == colour;
        }
      }
      if (same > 2 && (nearOnDevice[at] & (1u << colour)) == 0) {
        return "colour " + std::to_string(colour) + where() + " is not on the device near it";
      }
      const std::uint16_t onLogical = nearOnLogical[at];
      const bool plain = (onLogical & (onLogical - 1)) == 0;
      const std::uint16_t stray = blockColours[at] & ~onLogical;
      if (plain && stray != 0) {
        return "the device block" + where() + " holds colours (bits " + std::to_string(stray) +
               ") where the logical screen is colour " + std::to_string(colour) + " all around";
      }
    }
  }
  return "";
}

}  // namespace gyro
