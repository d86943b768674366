#include "platform/shown_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace gyro {
namespace {

struct Window {
  Window(int width, int height, int bytes)
      : pixels(static_cast<std::size_t>(width * bytes + 4) * height, 0xEE) {
    view.width = width;
    view.height = height;
    view.bytesPerPixel = bytes;
    view.pitch = width * bytes + 4;
    view.pixels = pixels.data();
    for (int i = 0; i < 16; ++i) view.colours[i] = 0x030507u * (i + 1);
  }
  std::vector<std::uint8_t> pixels;
  WindowPixels view;
};

// Frames that change in scattered pixels, lines and blocks, shown one after another in
// windows of several sizes and scales: after each, the window holds exactly what a whole copy
// of that frame gives, and every window pixel that changed lies in the rectangle answered.
TEST(ShownFrameTest, ShowsEachFrameAsAWholeCopyWouldConvertingOnlyWhatChanged) {
  struct Case {
    int width, height;
    PixelRectangle image;
    int windowWidth, windowHeight, bytes;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 1280, 960}, 1280, 960, 4},    // the screen at 2
      {640, 480, {203, 24, 960, 720}, 1366, 768, 4},  // at 1.5, a margin on either side
      {960, 720, {203, 24, 960, 720}, 1366, 768, 4},  // drawn at 1.5, shown 1:1
      {640, 480, {0, 10, 320, 240}, 320, 260, 3},     // smaller than the picture
      {200, 150, {-6, -3, 613, 460}, 600, 450, 2},    // beyond the window's edges
  };
  std::mt19937 random(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << c.image.width
                                    << "x" << c.image.height);
    Window window(c.windowWidth, c.windowHeight, c.bytes);
    Window reference(c.windowWidth, c.windowHeight, c.bytes);
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(c.width) * c.height, 1);
    ShownFrame shown;
    shown.Reset(c.width, c.height, c.image);
    const PictureRectangle all{0, 0, c.width - 1, c.height - 1};
    for (int step = 0; step < 12; ++step) {
      std::uniform_int_distribution<int> column(0, c.width - 1), row(0, c.height - 1),
          colour(0, 15);
      if (step > 0) {
        for (int i = 0; i < 40; ++i) frame[row(random) * c.width + column(random)] = colour(random);
        const int y = row(random);
        for (int x = 0; x < c.width; x += 1 + step % 3) frame[y * c.width + x] = colour(random);
        const int bx = column(random), by = row(random), fill = colour(random);
        for (int yy = by; yy < std::min(by + 9, c.height); ++yy) {
          for (int xx = bx; xx < std::min(bx + 13, c.width); ++xx) frame[yy * c.width + xx] = fill;
        }
      }
      const std::vector<std::uint8_t> before = window.pixels;
      const PixelRectangle written = shown.Show(frame.data(), all, window.view);
      CopyScaled(IndexedPicture{frame.data(), c.width, c.height}, all, c.image, reference.view);
      ASSERT_EQ(window.pixels, reference.pixels) << "step " << step;
      for (int y = 0; y < c.windowHeight; ++y) {
        for (int x = 0; x < c.windowWidth * c.bytes; ++x) {
          const std::size_t at = static_cast<std::size_t>(y) * window.view.pitch + x;
          if (before[at] == window.pixels[at]) continue;
          const int wx = x / c.bytes;
          ASSERT_TRUE(wx >= written.x && wx < written.x + written.width && y >= written.y &&
                      y < written.y + written.height)
              << "step " << step << " pixel " << wx << "," << y;
        }
      }
    }
  }
}

// Only the part named is looked at; a frame equal to the one shown writes nothing; after a
// reset the whole picture is written again, whatever part is named.
TEST(ShownFrameTest, LooksOnlyAtThePartAndWritesNothingForAnEqualFrame) {
  Window window(640, 480, 4);
  std::vector<std::uint8_t> frame(640 * 480, 2);
  ShownFrame shown;
  shown.Reset(640, 480, {0, 0, 640, 480});
  EXPECT_TRUE(shown.Empty());
  PixelRectangle written = shown.Show(frame.data(), {5, 5, 5, 5}, window.view);
  EXPECT_EQ(written.width * written.height, 640 * 480);
  EXPECT_FALSE(shown.Empty());

  written = shown.Show(frame.data(), {0, 0, 639, 479}, window.view);
  EXPECT_EQ(written.width * written.height, 0);

  frame[10 * 640 + 10] = 7;
  frame[400 * 640 + 600] = 9;
  written = shown.Show(frame.data(), {0, 0, 100, 100}, window.view);
  EXPECT_EQ(written.x, 10);
  EXPECT_EQ(written.y, 10);
  EXPECT_EQ(written.width, 1);
  EXPECT_EQ(written.height, 1);
  const auto shownColour = [&](int x, int y) {
    std::uint32_t value;
    std::memcpy(&value, window.pixels.data() + y * window.view.pitch + 4 * x, 4);
    return value;
  };
  EXPECT_EQ(shownColour(10, 10), window.view.colours[7]);
  EXPECT_EQ(shownColour(600, 400), window.view.colours[2]);  // outside the part: not yet
  written = shown.Show(frame.data(), {0, 0, 639, 479}, window.view);
  EXPECT_EQ(written.x, 600);
  EXPECT_EQ(shownColour(600, 400), window.view.colours[9]);

  shown.Reset(640, 480, {0, 0, 640, 480});
  written = shown.Show(frame.data(), {0, 0, 0, 0}, window.view);
  EXPECT_EQ(written.width * written.height, 640 * 480);
}

// Frames that change along lines across the picture, as a drag step does: every window pixel
// that changed lies in one of the parts answered, the parts do not overlap and lie within the
// rectangle answered, and they cover much less than it.
TEST(ShownFrameTest, ThePartsWrittenCoverEveryChangedPixelAndLittleElse) {
  struct Case {
    int width, height;
    PixelRectangle image;
    int windowWidth, windowHeight;
  };
  const Case cases[] = {
      {1280, 960, {0, 0, 1280, 960}, 1280, 960},    // drawn at 2, shown 1:1
      {640, 480, {203, 24, 960, 720}, 1366, 768},   // at 1.5, a margin on either side
      {200, 150, {-6, -3, 613, 460}, 600, 450},     // beyond the window's edges
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    Window window(c.windowWidth, c.windowHeight, 4);
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(c.width) * c.height, 0);
    ShownFrame shown;
    shown.Reset(c.width, c.height, c.image);
    const PictureRectangle all{0, 0, c.width - 1, c.height - 1};
    shown.Show(frame.data(), all, window.view);
    long long covered = 0, bounding = 0;
    for (int step = 0; step < 6; ++step) {
      std::uniform_int_distribution<int> column(0, c.width - 1), row(0, c.height - 1);
      for (int line = 0; line < 3; ++line) {
        // From one edge to another, a pixel a row or a column.
        const int x0 = column(random), x1 = column(random);
        for (int y = 0; y < c.height; ++y) frame[y * c.width + x0 + (x1 - x0) * y / c.height] ^= 9;
        const int y0 = row(random);
        for (int x = 0; x < c.width; x += 2) frame[y0 * c.width + x] ^= 5;
      }
      const std::vector<std::uint8_t> before = window.pixels;
      const PixelRectangle written = shown.Show(frame.data(), all, window.view);
      const std::vector<PixelRectangle>& parts = shown.WrittenParts();
      std::vector<int> cover(static_cast<std::size_t>(c.windowWidth) * c.windowHeight, 0);
      for (const PixelRectangle& part : parts) {
        ASSERT_TRUE(part.x >= written.x && part.y >= written.y &&
                    part.x + part.width <= written.x + written.width &&
                    part.y + part.height <= written.y + written.height);
        for (int y = part.y; y < part.y + part.height; ++y) {
          for (int x = part.x; x < part.x + part.width; ++x) ++cover[y * c.windowWidth + x];
        }
        covered += static_cast<long long>(part.width) * part.height;
      }
      bounding += static_cast<long long>(written.width) * written.height;
      for (int y = 0; y < c.windowHeight; ++y) {
        for (int x = 0; x < c.windowWidth; ++x) {
          const int n = cover[y * c.windowWidth + x];
          ASSERT_LE(n, 1) << "parts overlap at " << x << "," << y;
          const std::size_t at = static_cast<std::size_t>(y) * window.view.pitch + 4 * x;
          if (std::memcmp(&before[at], &window.pixels[at], 4) != 0) {
            ASSERT_EQ(n, 1) << "step " << step << " pixel " << x << "," << y;
          }
        }
      }
    }
    // Tiles are small beside these pictures.
    if (c.width >= 640) {
      EXPECT_LT(2 * covered, bounding);
    }
  }
}


// Shown 1:1, parts of every width at odd places, with changes at the rows' ends and at the
// part's edges: the window holds the picture as it was shown before, with the part's pixels
// of the new frame; pixels beside the part are not taken up even where they differ; and the
// rectangle answered is exactly the one round the pixels that differed in the part.
TEST(ShownFrameTest, ShownOneToOneTakesUpExactlyThePartsDifferingPixels) {
  constexpr int width = 203, height = 37;
  const PixelRectangle image{5, 3, width, height};
  Window window(width + 11, height + 6, 4);
  Window reference(width + 11, height + 6, 4);
  std::vector<std::uint8_t> frame(width * height, 4), expected = frame;
  ShownFrame shown;
  shown.Reset(width, height, image);
  const PictureRectangle all{0, 0, width - 1, height - 1};
  shown.Show(frame.data(), all, window.view);
  std::mt19937 random(33);
  std::uniform_int_distribution<int> column(0, width - 1), row(0, height - 1), colour(0, 255);
  for (int step = 0; step < 300; ++step) {
    // Both ends of some rows, a run of any length, and scattered pixels, in any index
    // (the high bits are not the palette's).
    const int y = row(random);
    frame[y * width] = static_cast<std::uint8_t>(colour(random));
    frame[y * width + width - 1] = static_cast<std::uint8_t>(colour(random));
    const int runStart = column(random), runRow = row(random);
    const int runLength = std::min(step % 40 + 1, width - runStart);
    for (int x = runStart; x < runStart + runLength; ++x) {
      frame[runRow * width + x] = static_cast<std::uint8_t>(colour(random));
    }
    for (int i = 0; i < step % 5; ++i) {
      frame[row(random) * width + column(random)] = static_cast<std::uint8_t>(colour(random));
    }
    int left = column(random), right = column(random), top = row(random), bottom = row(random);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (step % 4 == 0) left = 0, right = width - 1;
    int minX = width, maxX = -1, minY = height, maxY = -1;
    for (int yy = top; yy <= bottom; ++yy) {
      for (int xx = left; xx <= right; ++xx) {
        const int at = yy * width + xx;
        if (frame[at] == expected[at]) continue;
        expected[at] = frame[at];
        minX = std::min(minX, xx), maxX = std::max(maxX, xx);
        minY = std::min(minY, yy), maxY = std::max(maxY, yy);
      }
    }
    const PixelRectangle written = shown.Show(frame.data(), {left, top, right, bottom}, window.view);
    CopyScaled(IndexedPicture{expected.data(), width, height}, all, image, reference.view);
    ASSERT_EQ(window.pixels, reference.pixels) << "step " << step;
    if (maxX < 0) {
      EXPECT_EQ(written.width * written.height, 0) << "step " << step;
    } else {
      EXPECT_EQ(written.x, image.x + minX) << "step " << step;
      EXPECT_EQ(written.y, image.y + minY) << "step " << step;
      EXPECT_EQ(written.width, maxX - minX + 1) << "step " << step;
      EXPECT_EQ(written.height, maxY - minY + 1) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace gyro
