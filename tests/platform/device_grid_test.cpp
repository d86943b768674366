#include "platform/device_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gyro {
namespace {

// The nearest device pixel as the library rounds it (halves away from zero), held to the far
// bounds; NaN goes to the near one.
long long LibraryNearest(const DeviceGrid& grid, double logical) {
  constexpr double far = 1LL << 40;
  const double device = std::round(grid.Position(logical));
  if (!(device > -far)) return -(1LL << 40);
  if (!(device < far)) return 1LL << 40;
  return static_cast<long long>(device);
}

TEST(DeviceGridTest, NearestRoundsHalvesAwayFromZeroAndHoldsTheFar) {
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {0,      1,       -1,     2.5,    -2.5,    0.25,      -0.25,
                           0.75,   -0.75,   319.5,  -319.5, 639,     -640,      1e6 + 0.5,
                           -1e6,   1e11,    -1e11,  5e11,   -5e11,   1.2e12,    -1.2e12,
                           1e300,  -1e300,  inf,    -inf,   std::nan(""), 0.5000000001,
                           -0.4999999999};
  for (double k : {0.5, 1.0, 1.5, 2.0, 3.0, 4.25, 8.0}) {
    const DeviceGrid grid = DeviceGrid::AtScale(k);
    for (double v : values) {
      SCOPED_TRACE(testing::Message() << "k " << k << ", logical " << v);
      EXPECT_EQ(grid.Nearest(v), LibraryNearest(grid, v));
      // Just either side of where a half falls.
      const double half = (std::floor(grid.Position(v)) + 0.5 + 0.5) / k - 0.5;
      if (std::isfinite(half)) {
        for (double w : {half, std::nextafter(half, -inf), std::nextafter(half, inf)}) {
          EXPECT_EQ(grid.Nearest(w), LibraryNearest(grid, w)) << w;
        }
      }
    }
  }
}

}  // namespace
}  // namespace gyro
