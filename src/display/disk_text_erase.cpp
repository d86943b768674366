#include "display/disk_text_erase.h"

#include <algorithm>
#include <utility>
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

// The disk's rows for the world window as it is, worked out again only when it moved.
const DiskRows& RowsOfDisk(Display& display) {
  DiskRows& rows = display.diskRows;
  const WorldWindow& window = display.window;
  if (rows.known && rows.window.xmin == window.xmin && rows.window.xmax == window.xmax &&
      rows.window.ymin == window.ymin && rows.window.ymax == window.ymax) {
    return rows;
  }
  const ExtComplex origin = ComplexZero<Real>();
  const int cx = ScreenXOf(display, origin), cy = ScreenYOf(display, origin);
  const int radius = ScreenLength(display, Real(1));
  rows.known = true;
  rows.window = window;
  rows.centreX = cx;
  rows.centreY = cy;
  rows.radius = radius;
  rows.left.assign(kScreenHeight, kScreenWidth);
  rows.right.assign(kScreenHeight, -1);
  RasterCircle(cx, cy, radius, [&rows](int pixel) {
    const int y = pixel / kScreenWidth, x = pixel % kScreenWidth;
    rows.left[y] = static_cast<std::int16_t>(std::min<int>(rows.left[y], x));
    rows.right[y] = static_cast<std::int16_t>(std::max<int>(rows.right[y], x));
  });
  return rows;
}

void EraseInDisk(Display& display, int left, int top, int right, int bottom, EraseCall erase) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kScreenWidth - 1);
  bottom = std::min(bottom, kScreenHeight - 1);
  const DiskRows& disk = RowsOfDisk(display);
  // Most boxes lie well inside the disk: all four corners nearer its centre than its outline.
  auto inside = [&disk](int x, int y) {
    const long dx = x - disk.centreX, dy = y - disk.centreY, r = disk.radius - 1;
    return dx * dx + dy * dy < r * r;
  };
  if (left > right || top > bottom ||
      (inside(left, top) && inside(right, top) && inside(left, bottom) && inside(right, bottom))) {
    erase();
    return;
  }
  // The parts of the box's rows outside the disk: left of it, right of it, or the whole row.
  // The buffers are moved out while in use, so that an erase that erases again gets its own.
  DiskEraseBuffers buffers = std::move(display.diskEraseBuffers);
  std::vector<Span>& outside = buffers.outside;
  outside.clear();
  for (int row = top; row <= bottom; ++row) {
    const int diskLeft = disk.left[row], diskRight = disk.right[row];
    if (diskLeft > diskRight) {
      outside.push_back({row, left, right});
      continue;
    }
    if (left < diskLeft) outside.push_back({row, left, std::min(right, diskLeft - 1)});
    if (right > diskRight) outside.push_back({row, std::max(left, diskRight + 1), right});
  }
  if (outside.empty()) {
    display.diskEraseBuffers = std::move(buffers);
    erase();
    return;
  }
  // Only pixels of these parts can be given back, so only their box is taken.
  int partsLeft = right, partsRight = left;
  for (const Span& part : outside) {
    partsLeft = std::min(partsLeft, part.x1);
    partsRight = std::max(partsRight, part.x2);
  }
  Graphics& graphics = display.graphics();
  graphics.TakeRegion(partsLeft, outside.front().y, partsRight, outside.back().y, buffers.before);
  erase();
  // Outside the disk whatever the erase changed is the blue around it again.
  graphics.PaintChanged(buffers.before, kBlue, outside);
  display.diskEraseBuffers = std::move(buffers);
}

void EraseTextInDisk(Display& display, int x, int y, const std::string& text) {
  Graphics& graphics = display.graphics();
  const int height = graphics.TextHeight(text);
  EraseInDisk(display, x - kMargin, y - kMargin, x + graphics.TextWidth(text) + kMargin,
              y + height + height / 2 + kMargin, [&] { graphics.WriteText(x, y, text); });
}

}  // namespace gyro
