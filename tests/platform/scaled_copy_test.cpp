#include "platform/scaled_copy.h"

#include <gtest/gtest.h>

#include <vector>

namespace gyro {
namespace {

// A screen whose every pixel tells its place, copied whole or in part into windows of
// several sizes: every window pixel in the image shows the screen pixel that the pointer
// mapping (floor of the window offset times the screen's size over the image's) gives it,
// and nothing outside the copied part or the image is written.
TEST(ScaledCopyTest, EachWindowPixelShowsTheScreenPixelThePointerMapsItTo) {
  std::vector<std::uint8_t> screen(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) screen[y * kScreenWidth + x] = (x * 7 + y * 3) % 16;
  }
  struct Case {
    PixelRectangle image;
    int windowWidth, windowHeight, bytes;
    int left, top, right, bottom;  // the part copied
  };
  const Case cases[] = {
      {{0, 0, 640, 480}, 640, 480, 4, 0, 0, 639, 479},
      {{0, 0, 1280, 960}, 1280, 960, 4, 0, 0, 639, 479},
      {{0, 0, 1280, 960}, 1280, 960, 4, 100, 50, 130, 52},
      {{37, 0, 963, 722}, 1037, 722, 4, 0, 0, 639, 479},  // letterboxed, not a whole scale
      {{0, 11, 320, 240}, 320, 262, 3, 5, 6, 639, 479},   // smaller than the screen
      {{2, 3, 700, 525}, 705, 530, 2, 638, 470, 639, 479},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight << " part "
                                    << c.left << "," << c.top);
    WindowPixels window;
    window.width = c.windowWidth;
    window.height = c.windowHeight;
    window.bytesPerPixel = c.bytes;
    window.pitch = c.windowWidth * c.bytes + 8;
    for (int i = 0; i < 16; ++i) window.colours[i] = 0x010203u * (i + 1);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(window.pitch) * window.height,
                                     0xEE);
    window.pixels = pixels.data();
    const PixelRectangle written =
        CopyScaled(screen.data(), c.left, c.top, c.right, c.bottom, c.image, window);
    int shown = 0;
    for (int y = 0; y < window.height; ++y) {
      for (int x = 0; x < window.width; ++x) {
        const std::uint8_t* at = pixels.data() + y * window.pitch + x * c.bytes;
        std::uint32_t value = 0;
        for (int b = 0; b < c.bytes; ++b) value |= static_cast<std::uint32_t>(at[b]) << (8 * b);
        const int sx = (x - c.image.x) * kScreenWidth / c.image.width;
        const int sy = (y - c.image.y) * kScreenHeight / c.image.height;
        const bool inImage = x >= c.image.x && y >= c.image.y && x < c.image.x + c.image.width &&
                             y < c.image.y + c.image.height;
        const bool copied =
            inImage && sx >= c.left && sx <= c.right && sy >= c.top && sy <= c.bottom;
        const bool inWritten = x >= written.x && y >= written.y && x < written.x + written.width &&
                               y < written.y + written.height;
        ASSERT_EQ(inWritten, copied) << x << "," << y;
        if (copied) {
          const std::uint32_t low = 0xFFFFFFFFu >> (8 * (4 - c.bytes));
          ASSERT_EQ(value, window.colours[screen[sy * kScreenWidth + sx]] & low) << x << "," << y;
          ++shown;
        } else {
          const std::uint32_t untouched = 0xEEEEEEEEu >> (8 * (4 - c.bytes));
          ASSERT_EQ(value, untouched) << x << "," << y;
        }
      }
    }
    EXPECT_GT(shown, 0);
  }
}

}  // namespace
}  // namespace gyro
