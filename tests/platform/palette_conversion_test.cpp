#include "platform/palette_conversion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace gyro {
namespace {

// Against a lookup of one pixel at a time: every index with and without high bits set, runs
// of every length up to a few steps of sixteen, written at every byte offset (the window's
// rows need not be aligned), and nothing written past the run.
TEST(PaletteConversionTest, ConvertsEveryIndexAsAPixelByPixelLookupWould) {
  std::array<std::uint32_t, 16> colours{};
  for (std::uint32_t i = 0; i < 16; ++i) colours[i] = 0x01020304u * (i + 1) ^ (i << 28);
  PaletteConversion conversion;
  conversion.SetColours(colours);
  std::vector<std::uint8_t> indices(80);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    indices[i] = static_cast<std::uint8_t>((i * 7) % 16 | (i % 3 == 0 ? 0x30 : 0));
  }
  constexpr std::uint8_t kUntouched = 0xA5;
  for (int count = 0; count <= 70; ++count) {
    for (int offset = 0; offset < 8; ++offset) {
      std::vector<std::uint8_t> expected(4 * 80 + 16, kUntouched);
      for (int i = 0; i < count; ++i) {
        std::memcpy(expected.data() + offset + 4 * i, &colours[indices[i] & 15], 4);
      }
      for (bool portably : {false, true}) {
        SCOPED_TRACE(testing::Message() << count << " pixels at offset " << offset
                                        << (portably ? ", portably" : ""));
        std::vector<std::uint8_t> out(expected.size(), kUntouched);
        if (portably) {
          conversion.ConvertPortably(indices.data(), count, out.data() + offset);
        } else {
          conversion.Convert(indices.data(), count, out.data() + offset);
        }
        ASSERT_EQ(out, expected);
      }
    }
  }
}

// New colours take effect at once: a theme change must not leave the old ones in the table.
TEST(PaletteConversionTest, UsesTheColoursLastSet) {
  PaletteConversion conversion;
  std::array<std::uint32_t, 16> colours{};
  colours.fill(0x11111111u);
  conversion.SetColours(colours);
  colours[9] = 0xDEADBEEFu;
  conversion.SetColours(colours);
  const std::vector<std::uint8_t> indices(32, 9);
  std::vector<std::uint32_t> out(32, 0);
  conversion.Convert(indices.data(), 32, reinterpret_cast<std::uint8_t*>(out.data()));
  EXPECT_EQ(out, std::vector<std::uint32_t>(32, 0xDEADBEEFu));
}

}  // namespace
}  // namespace gyro
