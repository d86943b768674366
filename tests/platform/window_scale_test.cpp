#include "platform/window_scale.h"

#include <gtest/gtest.h>

namespace gyro {
namespace {

// Displays of today's sizes, and ones smaller than the screen: the scale is a quarter step
// that leaves the window's frame room, never below 1.
TEST(WindowScaleTest, OpensAtTheLargestQuarterThatFitsTheDisplay) {
  struct Case {
    int width, height;
    double scale;
  };
  const Case cases[] = {
      {1366, 768, 1.5},   {1366, 728, 1.25},  {1920, 1080, 2.0}, {1920, 1200, 2.25},
      {2560, 1440, 2.75}, {3840, 2160, 4.25}, {1400, 1100, 2.0}, {1280, 1000, 2.0},
      {1279, 1000, 1.75}, {800, 600, 1.0},    {640, 480, 1.0},   {320, 200, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpeningScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
    if (c.scale > 1) {
      EXPECT_LE(kScreenWidth * c.scale, c.width);
      EXPECT_LE(kScreenHeight * c.scale + kWindowFrameAllowance, c.height);
    }
  }
}

// A window of any size shows the screen as large as fits, aspect kept, centred; the margin
// is what is left on the longer side.
TEST(WindowScaleTest, FitsAndCentresTheScreenInAnyWindow) {
  struct Case {
    int width, height;
    double scale;
    PixelRectangle image;
  };
  const Case cases[] = {
      {960, 720, 1.5, {0, 0, 960, 720}},       {1366, 720, 1.5, {203, 0, 960, 720}},
      {960, 1000, 1.5, {0, 140, 960, 720}},    {641, 481, 641.0 / 640, {0, 0, 641, 481}},
      {1000, 700, 700.0 / 480, {33, 0, 933, 700}},  {320, 240, 0.5, {0, 0, 320, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const double k = FittingScale(c.width, c.height);
    EXPECT_DOUBLE_EQ(k, c.scale);
    const PixelRectangle image = CentredImage(k, c.width, c.height);
    EXPECT_EQ(image.x, c.image.x);
    EXPECT_EQ(image.y, c.image.y);
    EXPECT_EQ(image.width, c.image.width);
    EXPECT_EQ(image.height, c.image.height);
    EXPECT_LE(image.x + image.width, c.width);
    EXPECT_LE(image.y + image.height, c.height);
  }
}

}  // namespace
}  // namespace gyro
