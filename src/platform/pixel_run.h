#pragma once
// A run of pixels side by side in a row of one-byte pixels, read and written a word at a
// time: the runs of lines are mostly a few pixels long, too short for a library call.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gyro::pixel_run {

template <class Word>
Word Spread(std::uint8_t colour) {
  return static_cast<Word>(colour * static_cast<Word>(0x0101010101010101ull));
}

template <class Word>
Word Load(const std::uint8_t* p) {
  Word word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

template <class Word>
void Store(std::uint8_t* p, Word word) {
  std::memcpy(p, &word, sizeof word);
}

// Whether any of the count (>= 0) pixels at p differs from colour. Words may overlap: each
// pixel is only read.
inline bool AnyDiffers(const std::uint8_t* p, std::ptrdiff_t count, std::uint8_t colour) {
  if (count >= 8) {
    const auto fill = Spread<std::uint64_t>(colour);
    std::uint64_t differs = 0;
    std::ptrdiff_t i = 0;
    for (; i + 8 <= count; i += 8) differs |= Load<std::uint64_t>(p + i) ^ fill;
    if (i < count) differs |= Load<std::uint64_t>(p + count - 8) ^ fill;
    return differs != 0;
  }
  if (count >= 4) {
    const auto fill = Spread<std::uint32_t>(colour);
    return ((Load<std::uint32_t>(p) ^ fill) | (Load<std::uint32_t>(p + count - 4) ^ fill)) != 0;
  }
  if (count >= 2) {
    const auto fill = Spread<std::uint16_t>(colour);
    return ((Load<std::uint16_t>(p) ^ fill) | (Load<std::uint16_t>(p + count - 2) ^ fill)) != 0;
  }
  return count == 1 && *p != colour;
}

// Sets the count (>= 0) pixels at p to colour; words may overlap, setting twice is harmless.
inline void Fill(std::uint8_t* p, std::ptrdiff_t count, std::uint8_t colour) {
  if (count >= 8) {
    const auto fill = Spread<std::uint64_t>(colour);
    std::ptrdiff_t i = 0;
    for (; i + 8 <= count; i += 8) Store(p + i, fill);
    if (i < count) Store(p + count - 8, fill);
  } else if (count >= 4) {
    const auto fill = Spread<std::uint32_t>(colour);
    Store(p, fill);
    Store(p + count - 4, fill);
  } else if (count >= 2) {
    const auto fill = Spread<std::uint16_t>(colour);
    Store(p, fill);
    Store(p + count - 2, fill);
  } else if (count == 1) {
    *p = colour;
  }
}

// Flips colour into the count (>= 0) pixels at p, each exactly once: the words do not overlap.
inline void Flip(std::uint8_t* p, std::ptrdiff_t count, std::uint8_t colour) {
  std::ptrdiff_t i = 0;
  const auto fill = Spread<std::uint64_t>(colour);
  for (; i + 8 <= count; i += 8) Store(p + i, Load<std::uint64_t>(p + i) ^ fill);
  if (count - i >= 4) {
    Store(p + i, static_cast<std::uint32_t>(Load<std::uint32_t>(p + i) ^ fill));
    i += 4;
  }
  if (count - i >= 2) {
    Store(p + i, static_cast<std::uint16_t>(Load<std::uint16_t>(p + i) ^ fill));
    i += 2;
  }
  if (count - i >= 1) p[i] ^= colour;
}

}  // namespace gyro::pixel_run
