#include "display/disk_text_erase.h"

#include <algorithm>
#include <vector>

#include "display/world_window.h"
#include "platform/raster.h"

namespace gyro {
namespace {

constexpr int kBlue = 1;  // the screen outside the disk
// Room around the text's cell for strokes that reach past it (descenders hang below it by
// less than half its height).
constexpr int kMargin = 2;

}  // namespace

void EraseInDisk(Display& display, int left, int top, int right, int bottom,
                 const std::function<void()>& erase) {
  Graphics& graphics = display.graphics();
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kScreenWidth - 1);
  bottom = std::min(bottom, kScreenHeight - 1);
  // The disk as DrawDisk draws it: its outline circle and everything between.
  const ExtComplex origin = ComplexZero<Real>();
  const int cx = ScreenXOf(display, origin), cy = ScreenYOf(display, origin);
  const int radius = ScreenLength(display, Real(1));
  auto distanceSquared = [&](int px, int py) {
    const long dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy;
  };
  const long within = static_cast<long>(radius - 1) * (radius - 1);
  if (left > right || top > bottom ||
      (distanceSquared(left, top) < within && distanceSquared(right, top) < within &&
       distanceSquared(left, bottom) < within && distanceSquared(right, bottom) < within)) {
    erase();
    return;
  }
  const int width = right - left + 1;
  const int height = bottom - top + 1;
  std::vector<std::uint8_t> before(static_cast<std::size_t>(width) * height);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      before[static_cast<std::size_t>(row - top) * width + (column - left)] =
          static_cast<std::uint8_t>(graphics.GetPixel(column, row));
    }
  }
  erase();
  // The disk's span on each row of the box: from its outline's leftmost to its rightmost pixel.
  std::vector<int> spanLeft(static_cast<std::size_t>(height), kScreenWidth);
  std::vector<int> spanRight(static_cast<std::size_t>(height), -1);
  RasterCircle(cx, cy, radius, [&](int pixel) {
    const int py = pixel / kScreenWidth, px = pixel % kScreenWidth;
    if (py < top || py > bottom) return;
    spanLeft[py - top] = std::min(spanLeft[py - top], px);
    spanRight[py - top] = std::max(spanRight[py - top], px);
  });
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (column >= spanLeft[row - top] && column <= spanRight[row - top]) continue;
      const int was = before[static_cast<std::size_t>(row - top) * width + (column - left)];
      if (graphics.GetPixel(column, row) != was) graphics.PutPixel(column, row, kBlue);
    }
  }
}

void EraseTextInDisk(Display& display, int x, int y, const std::string& text) {
  Graphics& graphics = display.graphics();
  const int height = graphics.TextHeight(text);
  EraseInDisk(display, x - kMargin, y - kMargin, x + graphics.TextWidth(text) + kMargin,
              y + height + height / 2 + kMargin, [&] { graphics.WriteText(x, y, text); });
}

}  // namespace gyro
