/*
 * Scanline fill: each seed popped from a stack widens into a whole run, which is appended to the
 * result before the rows beside it are seeded.
 */
#include "platform/flood_region.h"

#include <cstddef>
#include <utility>

namespace gyro {

void FloodRegion(const std::uint8_t* pixels, int width, int height, int seedX, int seedY,
                 std::uint8_t border, std::vector<Span>& out) {
  std::vector<bool> visited(static_cast<std::size_t>(width) * height, false);
  auto open = [&](int x, int y) {
    const std::size_t at = static_cast<std::size_t>(y) * width + x;
    return !visited[at] && pixels[at] != border;
  };
  std::vector<std::pair<int, int>> seeds = {{seedX, seedY}};
  while (!seeds.empty()) {
    auto [x, y] = seeds.back();
    seeds.pop_back();
    // Two runs can seed the same stretch, so it may be filled by now; a first seed on the border
    // colour yields no spans.
    if (!open(x, y)) continue;
    int left = x, right = x;
    while (left > 0 && open(left - 1, y)) --left;
    while (right < width - 1 && open(right + 1, y)) ++right;
    for (int px = left; px <= right; ++px) visited[static_cast<std::size_t>(y) * width + px] = true;
    out.push_back({y, left, right});
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= height) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool free = open(px, ny);
        // One seed per free stretch is enough, since it widens when popped: free pixels 3, 4 and 7
        // push only 3 and 7.
        if (free && !inRun) seeds.push_back({px, ny});
        inRun = free;
      }
    }
  }
}

}  // namespace gyro
