#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/scaled_copy.h"

namespace gyro {
namespace {

// Pictures of their own size (a device screen drawn at a scale), shown 1:1 with a margin
// around or scaled into a window, whole or in part: every window pixel shows the picture pixel
// the pointer maps it to, worked out here in long double rather than in integers as the copy
// does, and nothing outside the copied part, the picture's place or the window is written.
TEST(PictureCopyTest, EachWindowPixelShowsThePicturePixelThePointerMapsItTo) {
  struct Case {
    int pictureWidth, pictureHeight;
    PixelRectangle image;
    int windowWidth, windowHeight, bytes;
    PictureRectangle part;
  };
  const Case cases[] = {
      {960, 720, {0, 24, 960, 720}, 960, 768, 4, {0, 0, 959, 719}},        // 1:1, margin below
      {960, 720, {203, 24, 960, 720}, 1366, 768, 4, {100, 700, 959, 719}},  // 1:1, part, margin
      {960, 720, {203, 24, 960, 720}, 1366, 768, 3, {955, 0, 2000, 3}},    // part beyond it
      {333, 250, {5, 0, 1000, 751}, 1010, 751, 4, {0, 0, 332, 249}},       // enlarged, uneven
      {1920, 1440, {-10, -10, 1920, 1440}, 1900, 1400, 4, {0, 0, 1919, 1439}},  // off the window
      {1280, 960, {0, 0, 1280, 960}, 1280, 960, 2, {640, 480, 640, 480}},  // one pixel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pictureWidth << "x" << c.pictureHeight << " in "
                                    << c.windowWidth << "x" << c.windowHeight << " part "
                                    << c.part.left << "," << c.part.top);
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(c.pictureWidth) *
                                      c.pictureHeight);
    for (int y = 0; y < c.pictureHeight; ++y) {
      for (int x = 0; x < c.pictureWidth; ++x) {
        picture[static_cast<std::size_t>(y) * c.pictureWidth + x] = (x * 5 + y * 11) % 16;
      }
    }
    WindowPixels window;
    window.width = c.windowWidth;
    window.height = c.windowHeight;
    window.bytesPerPixel = c.bytes;
    window.pitch = c.windowWidth * c.bytes + 12;
    for (int i = 0; i < 16; ++i) window.colours[i] = 0x0A0B0Cu * (i + 1) + 0x01000000u * i;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(window.pitch) * window.height,
                                     0xEE);
    window.pixels = pixels.data();
    const PixelRectangle written =
        CopyScaled(IndexedPicture{picture.data(), c.pictureWidth, c.pictureHeight}, c.part,
                   c.image, window);
    bool anyCopied = false;
    for (int y = 0; y < window.height; ++y) {
      for (int x = 0; x < window.width; ++x) {
        const std::uint8_t* at = pixels.data() + static_cast<std::size_t>(y) * window.pitch +
                                 static_cast<std::size_t>(x) * c.bytes;
        std::uint32_t value = 0;
        for (int b = 0; b < c.bytes; ++b) value |= static_cast<std::uint32_t>(at[b]) << (8 * b);
        const bool inImage = x >= c.image.x && y >= c.image.y &&
                             x < c.image.x + c.image.width && y < c.image.y + c.image.height;
        const long double fx = (x - c.image.x) * static_cast<long double>(c.pictureWidth) /
                               c.image.width;
        const long double fy = (y - c.image.y) * static_cast<long double>(c.pictureHeight) /
                               c.image.height;
        const int sx = static_cast<int>(fx), sy = static_cast<int>(fy);
        const bool copied = inImage && sx >= c.part.left && sx <= c.part.right &&
                            sy >= c.part.top && sy <= c.part.bottom;
        const bool inWritten = x >= written.x && y >= written.y &&
                               x < written.x + written.width && y < written.y + written.height;
        ASSERT_EQ(inWritten, copied) << x << "," << y;
        const std::uint32_t low = 0xFFFFFFFFu >> (8 * (4 - c.bytes));
        if (copied) {
          anyCopied = true;
          const std::uint8_t index = picture[static_cast<std::size_t>(sy) * c.pictureWidth + sx];
          ASSERT_EQ(value, window.colours[index] & low) << x << "," << y;
        } else {
          ASSERT_EQ(value, 0xEEEEEEEEu & low) << x << "," << y;
        }
      }
    }
    EXPECT_TRUE(anyCopied);
  }
}

// Nothing to copy: an empty part, or a part wholly outside the picture.
TEST(PictureCopyTest, WritesNothingForAnEmptyPart) {
  std::vector<std::uint8_t> picture(100 * 80, 3);
  WindowPixels window;
  window.width = 100;
  window.height = 80;
  window.pitch = 400;
  std::vector<std::uint8_t> pixels(400 * 80, 0xEE);
  window.pixels = pixels.data();
  for (const PictureRectangle part : {PictureRectangle{}, PictureRectangle{5, 5, 4, 9},
                                      PictureRectangle{100, 0, 120, 79},
                                      PictureRectangle{-20, -20, -1, -1}}) {
    const PixelRectangle written =
        CopyScaled(IndexedPicture{picture.data(), 100, 80}, part, {0, 0, 100, 80}, window);
    EXPECT_EQ(written.width * written.height, 0);
  }
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0xEE), static_cast<long>(pixels.size()));
}

}  // namespace
}  // namespace gyro
