/*
 * Turns palette indices into 32-bit pixels. SetColours derives two lookup tables from the sixteen
 * colours, pixel pairs and byte planes, so a palette change has to go through it. Convert takes
 * whole groups of sixteen with the shuffle where the processor has it, then leaves the remainder
 * to the pair table.
 */
#include "platform/palette_conversion.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define GYRO_SHUFFLE_CONVERSION 1
#endif

namespace gyro {
namespace {

#ifdef GYRO_SHUFFLE_CONVERSION
// Sixteen pixels a step while sixteen remain; answers how many were converted.
__attribute__((target("ssse3"))) int ConvertShuffled(
    const std::uint8_t* indices, int count, std::uint8_t* out,
    const std::array<std::array<std::uint8_t, 16>, 4>& planes) {
  // The shuffle writes 0 where an index byte has its top bit set, so the mask is what keeps the
  // result equal to the portable loop's.
  const __m128i low = _mm_set1_epi8(15);
  // These aligned loads rely on planes_ being declared on a 16-byte boundary.
  const __m128i plane0 = _mm_load_si128(reinterpret_cast<const __m128i*>(planes[0].data()));
  const __m128i plane1 = _mm_load_si128(reinterpret_cast<const __m128i*>(planes[1].data()));
  const __m128i plane2 = _mm_load_si128(reinterpret_cast<const __m128i*>(planes[2].data()));
  const __m128i plane3 = _mm_load_si128(reinterpret_cast<const __m128i*>(planes[3].data()));
  int done = 0;
  for (; done + 16 <= count; done += 16) {
    const __m128i index = _mm_and_si128(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(indices + done)), low);
    // One lookup for sixteen pixels: if pixel 5 has index 3, byte 5 of byte0 becomes byte 0 of
    // colour 3.
    const __m128i byte0 = _mm_shuffle_epi8(plane0, index);
    const __m128i byte1 = _mm_shuffle_epi8(plane1, index);
    const __m128i byte2 = _mm_shuffle_epi8(plane2, index);
    const __m128i byte3 = _mm_shuffle_epi8(plane3, index);
    // Bytes 0 and 1, and 2 and 3, side by side, then all four: pixels in order.
    const __m128i first01 = _mm_unpacklo_epi8(byte0, byte1);
    const __m128i second01 = _mm_unpackhi_epi8(byte0, byte1);
    const __m128i first23 = _mm_unpacklo_epi8(byte2, byte3);
    const __m128i second23 = _mm_unpackhi_epi8(byte2, byte3);
    auto* at = reinterpret_cast<__m128i*>(out + 4 * static_cast<std::ptrdiff_t>(done));
    // Each store holds four whole pixels: 0 to 3, 4 to 7, 8 to 11 and 12 to 15.
    _mm_storeu_si128(at, _mm_unpacklo_epi16(first01, first23));
    _mm_storeu_si128(at + 1, _mm_unpackhi_epi16(first01, first23));
    _mm_storeu_si128(at + 2, _mm_unpacklo_epi16(second01, second23));
    _mm_storeu_si128(at + 3, _mm_unpackhi_epi16(second01, second23));
  }
  return done;
}

bool ProcessorShuffles() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3");
}
#endif

}  // namespace

void PaletteConversion::SetColours(const std::array<std::uint32_t, 16>& colours) {
  colours_ = colours;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    // Entry 0x21 has colour 1 in the low half and colour 2 in the high half, so a little-endian
    // copy writes colour 1 first.
    pairs_[i] = colours[i & 15] | std::uint64_t{colours[i >> 4]} << 32;
  }
  for (std::size_t b = 0; b < planes_.size(); ++b) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
      planes_[b][i] = static_cast<std::uint8_t>(colours[i] >> (8 * b));
    }
  }
#ifdef GYRO_SHUFFLE_CONVERSION
  // Asked at run time, because ConvertShuffled is compiled for SSSE3 whatever processor the build
  // targets.
  shuffles_ = ProcessorShuffles();
#endif
}

void PaletteConversion::Convert(const std::uint8_t* indices, int count, std::uint8_t* out) const {
  int done = 0;
#ifdef GYRO_SHUFFLE_CONVERSION
  if (shuffles_) done = ConvertShuffled(indices, count, out, planes_);
#endif
  // Of 37 pixels the shuffle converts 32; the last five go here as two pairs and a single.
  ConvertPortably(indices + done, count - done, out + 4 * static_cast<std::ptrdiff_t>(done));
}

void PaletteConversion::ConvertPortably(const std::uint8_t* indices, int count,
                                        std::uint8_t* out) const {
  int i = 0;
  for (; i + 2 <= count; i += 2, out += 8) {
    const std::uint64_t pair = pairs_[(indices[i] & 15) | (indices[i + 1] & 15) << 4];
    std::memcpy(out, &pair, 8);
  }
  // An odd last pixel is copied alone, so nothing is read or written past count.
  if (i < count) std::memcpy(out, &colours_[indices[i] & 15], 4);
}

}  // namespace gyro
