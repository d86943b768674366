#include "platform/framebuffer.h"

#include <gtest/gtest.h>

namespace gyro {
namespace {

TEST(Framebuffer, VersionGrowsWithEveryChangeOnly) {
  Framebuffer screen;
  std::uint64_t version = screen.version();
  screen.Set(3, 4, 12);
  EXPECT_EQ(screen.Get(3, 4), 12);
  EXPECT_GT(screen.version(), version);
  version = screen.version();
  screen.Set(3, 4, 12);        // no change
  screen.Set(640, 0, 5);       // off the screen
  screen.Set(0, -1, 5);
  EXPECT_EQ(screen.version(), version);
  EXPECT_EQ(screen.Get(640, 0), 0);
  EXPECT_EQ(screen.Get(-1, 479), 0);
  screen.Fill(1);
  EXPECT_GT(screen.version(), version);
  EXPECT_EQ(screen.Get(639, 479), 1);
  screen.Set(0, 0, 0x1E);  // a palette index keeps its low four bits
  EXPECT_EQ(screen.Get(0, 0), 14);
}

}  // namespace
}  // namespace gyro
