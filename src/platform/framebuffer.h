#pragma once
// The one 640 x 480 screen of palette indices 0 to 15 that every backend presents.
#include <array>
#include <cstdint>

namespace gyro {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The standard 16-colour palette as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kPaletteRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

class Framebuffer {
 public:
  using Pixels = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;

  // Outside the screen Get answers 0 and Set does nothing; colours keep their low 4 bits.
  std::uint8_t Get(int x, int y) const;
  void Set(int x, int y, std::uint8_t colour);
  void Fill(std::uint8_t colour);

  const Pixels& pixels() const { return pixels_; }
  // For the rasteriser's inner loops, which write the pixels themselves and then report with
  // MarkChanged whether any value changed.
  Pixels& WritablePixels() { return pixels_; }
  void MarkChanged() { ++version_; }
  // Grows with every change, so that a backend presents only changed frames.
  std::uint64_t version() const { return version_; }

 private:
  Pixels pixels_{};
  std::uint64_t version_ = 0;
};

}  // namespace gyro
