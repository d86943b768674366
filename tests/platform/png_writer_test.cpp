/*
 * Writes a striped framebuffer to a PNG file and reads it back with libpng, comparing the size and
 * every pixel's colour with the palette, and checks that a path that cannot be written is reported
 * by the return value.
 */
#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace gyro {
namespace {

TEST(PngWriter, WritesTheScreenInPaletteColours) {
  Framebuffer screen;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) screen.Set(x, y, (x / 40 + y) % 16);
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / "gyro_png_writer_test.png").string();
  ASSERT_TRUE(WritePng(screen, path));

  png_image image;
  std::memset(&image, 0, sizeof image);
  // libpng's simplified reader wants the structure zeroed and its version set before the first
  // call.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0) << image.message;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const png_byte* p = &rgb[3 * (y * kScreenWidth + x)];
      // Three bytes a pixel, red first, packed with red highest to match the palette's entries.
      std::uint32_t colour = (p[0] << 16) | (p[1] << 8) | p[2];
      ASSERT_EQ(colour, kPaletteRgb[screen.Get(x, y)]) << x << "," << y;
    }
  }
  std::remove(path.c_str());
}

TEST(PngWriter, AnUnwritablePathAnswersFalse) {
  Framebuffer screen;
  EXPECT_FALSE(WritePng(screen, "/nonexistent-folder/screen.png"));
}

}  // namespace
}  // namespace gyro
