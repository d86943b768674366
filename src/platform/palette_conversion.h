#pragma once
// Palette indices turned into a window's 32-bit pixels, as many as a row holds at once: on
// x86 processors with SSSE3 sixteen pixels a step, each colour's bytes looked up for all of
// them by one byte shuffle; elsewhere two pixels a lookup in a table of pairs. Both give the
// same pixels: only the low four bits of an index count.
#include <array>
#include <cstdint>

namespace gyro {

class PaletteConversion {
 public:
  PaletteConversion() { SetColours({}); }

  // The window pixel of each index (its bytes in memory order, little-endian).
  void SetColours(const std::array<std::uint32_t, 16>& colours);
  const std::array<std::uint32_t, 16>& Colours() const { return colours_; }

  // Writes count pixels at out (4 bytes each, no alignment needed) from count indices.
  void Convert(const std::uint8_t* indices, int count, std::uint8_t* out) const;
  // The same without the sixteen-pixel steps, whatever the processor: the loop every build
  // has, kept to compare against.
  void ConvertPortably(const std::uint8_t* indices, int count, std::uint8_t* out) const;

  // Whether Convert takes sixteen pixels a step on this processor.
  bool Shuffles() const { return shuffles_; }

 private:
  std::array<std::uint32_t, 16> colours_{};
  // Two pixels for each pair of indices, the first in the low four bits and the low half.
  std::array<std::uint64_t, 256> pairs_{};
  // Byte b of every colour, for the shuffle.
  alignas(16) std::array<std::array<std::uint8_t, 16>, 4> planes_{};
  bool shuffles_ = false;
};

}  // namespace gyro
