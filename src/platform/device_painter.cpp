/*
 * Turns each drawing command into writes on one row-major buffer of device pixels, a byte per
 * pixel. Start sets the grid, edge table and buffer and must come before Paint, which picks a
 * routine by the command's kind. Shapes reach the buffer as sorted pixel lists, as row spans,
 * through a run painter that writes directly, or block by block from logical pixels. The routines
 * compare old and new values where they can, and what changed is merged into one box that
 * TakeChanged hands out and resets. The scratch lists are shared between commands, so Paint
 * empties them first.
 */
#include "platform/device_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/flood_region.h"
#include "platform/screen_region.h"

namespace gyro {
namespace {

// The logical cross-hatch (diagonals two pixels wide, every eight) measured on the device
// pixel's centre, so that it is smooth at any scale and the same pixels at scale 1.
bool DeviceHatch(const DeviceGrid& grid, int x, int y) {
  // At scale 1 the halves cancel: u + v - 1 is x + y and u - v is x - y, so pixel (3, 5) gives 8,
  // remainder 0, and lies on a diagonal.
  const double u = (x + 0.5) / grid.scale, v = (y + 0.5) / grid.scale;
  // fmod keeps the sign of its argument. Adding a multiple of 8 at least as large as v keeps the
  // second argument positive without moving the pattern.
  const double along = std::fmod(u + v - 1.0, 8.0), across = std::fmod(u - v + 8.0 * kScreenHeight, 8.0);
  // Above scale 1 the first pixels have u + v below 1: at scale 2 pixel (0, 0) gives -0.5, which
  // wraps to 7.5 here.
  return (along < 0 ? along + 8 : along) < 2 || across < 2;
}

// The limit also turns away huge finite values, so that callers fall back to the command's integer
// coordinate.
bool Finite(double v) { return std::isfinite(v) && std::abs(v) < 1e12; }

// A block's changed pixels gathered in a box, reported once.
void Grow(DeviceRect& box, int x, int y) {
  // An empty box has no usable edges, so the first pixel replaces it instead of being merged with
  // it.
  if (box.Empty()) {
    box = {x, y, x, y};
    return;
  }
  box.left = std::min(box.left, x), box.right = std::max(box.right, x);
  box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
}

}  // namespace

void DevicePainter::Start(const DeviceGrid& grid) {
  grid_ = grid;
  // Markers and regions ask for their blocks' edges pixel by pixel.
  edges_.resize(std::max(kScreenWidth, kScreenHeight) + 1);
  // The entry past the last logical column or row is needed too, because a block's end is found as
  // the next block's Edge less one.
  for (std::size_t x = 0; x < edges_.size(); ++x) edges_[x] = grid.Edge(static_cast<long long>(x));
  pixels_.assign(static_cast<std::size_t>(grid.width) * grid.height, 0);
  // Saved pixels belong to the old grid's size, so no region may be put back after a restart.
  for (Region& region : regions_) region.open = false;
  // The new screen counts as wholly changed, so the next TakeChanged returns all of it.
  changed_ = {0, 0, grid.width - 1, grid.height - 1};
}

DeviceRect DevicePainter::TakeChanged() {
  const DeviceRect taken = changed_;
  changed_ = {};
  return taken;
}

// Widens the changed box by one run, with x1 <= x2. The counter goes up once per report, not per
// pixel, so it tells that something changed but not how much.
void DevicePainter::MarkRow(int y, int x1, int x2) {
  ++changes_;
  if (changed_.Empty()) {
    changed_ = {x1, y, x2, y};
    return;
  }
  changed_.left = std::min(changed_.left, x1);
  changed_.right = std::max(changed_.right, x2);
  changed_.top = std::min(changed_.top, y);
  changed_.bottom = std::max(changed_.bottom, y);
}

// The top and bottom rows at full width are enough to stretch the changed box over the whole of
// this one.
void DevicePainter::MarkBox(const DeviceRect& box) {
  if (box.Empty()) return;
  MarkRow(box.top, box.left, box.right);
  MarkRow(box.bottom, box.left, box.right);
}

// In exclusive-or an index listed twice would flip back, so the list must hold each pixel once.
// Writes that leave the value as it was are not reported.
void DevicePainter::Plot(const PixelList& pixels, std::uint8_t colour, bool exclusiveOr) {
  // The changed pixels' box is kept as the first and last changed index and the columns
  // between, and reported once.
  int first = -1, last = -1, left = grid_.width, right = -1;
  for (int pixel : pixels) {
    std::uint8_t& p = pixels_[static_cast<std::size_t>(pixel)];
    const std::uint8_t value = exclusiveOr ? static_cast<std::uint8_t>(p ^ colour) : colour;
    if (p == value) continue;
    p = value;
    if (first < 0 || pixel < first) first = pixel;
    last = std::max(last, pixel);
    // The columns are tracked apart from the indices, since the first and last changed pixels need
    // not be the leftmost or rightmost.
    const int x = pixel % grid_.width;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  if (first < 0) return;
  // Indices run row by row, so the smallest lies in the top row and the largest in the bottom one:
  // at width 100, 205 and 731 give rows 2 and 7.
  MarkRow(first / grid_.width, left, right);
  MarkRow(last / grid_.width, left, right);
}

void DevicePainter::FillSpans(const std::vector<Span>& spans, const DeviceCommand& command) {
  for (const Span& span : spans) {
    std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(span.y) * grid_.width;
    bool changed = false;
    for (int x = span.x1; x <= span.x2; ++x) {
      // A hatched fill is opaque: pixels between the diagonals take the background colour rather
      // than keeping their own.
      const std::uint8_t value =
          !command.hatch || DeviceHatch(grid_, x, span.y) ? command.fillColour : command.background;
      changed |= row[x] != value;
      row[x] = value;
    }
    // The full span is reported even if one pixel changed, so the box may be wider than the change
    // but never narrower.
    if (changed) MarkRow(span.y, span.x1, span.x2);
  }
}

// The device pixels of a range of logical ones, clipped to the screen. At scale 1.5 the edges are
// 0, 2, 3, so column 0 covers device columns 0 and 1 and column 1 covers column 2 alone. A range
// wholly off the screen comes out with an end before its start, which loops over it pass by.
DeviceRect DevicePainter::BlockBox(int left, int top, int right, int bottom) const {
  DeviceRect box;
  box.left = static_cast<int>(std::max(Edge(left), 0LL));
  box.top = static_cast<int>(std::max(Edge(top), 0LL));
  box.right = static_cast<int>(std::min(Edge(right + 1LL) - 1, grid_.width - 1LL));
  box.bottom = static_cast<int>(std::min(Edge(bottom + 1LL) - 1, grid_.height - 1LL));
  return box;
}

void DevicePainter::Paint(const DeviceCommand& c) {
  const int* n = c.number;
  const int stroke = grid_.StrokeWidth();
  list_.clear();
  spans_.clear();
  // A position the display layer worked out precisely, else the logical pixel's centre.
  auto at = [&](int index) {
    const double v = c.precise[index];
    return grid_.Nearest(Finite(v) ? v : n[index]);
  };
  // Keeps the fraction that Nearest would round away: at scale 2 logical 10 lies at 20.5, while
  // Nearest gives 21. Curves take the real value.
  auto centre = [&](int logical) { return grid_.Position(logical); };
  switch (c.kind) {
    case DeviceCommandKind::Clear:
      std::fill(pixels_.begin(), pixels_.end(), c.colour);
      MarkAll();
      // MarkAll sets the box but leaves the counter alone, so it is raised here.
      ++changes_;
      return;
    case DeviceCommandKind::Bar:
      DeviceBlockSpans(grid_, n[0], n[1], n[2], n[3], spans_);
      FillSpans(spans_, c);
      return;
    case DeviceCommandKind::Rectangle: {
      const long long left = std::min(n[0], n[2]), right = std::max(n[0], n[2]);
      const long long top = std::min(n[1], n[3]), bottom = std::max(n[1], n[3]);
      const long long x1 = grid_.Nearest(left), x2 = grid_.Nearest(right);
      const long long y1 = grid_.Nearest(top), y2 = grid_.Nearest(bottom);
      // The four sides overlap at the corners. They are collected and made unique before plotting,
      // so that exclusive-or flips each pixel once.
      DevicePixelCollector collect{list_, grid_.width};
      DeviceLine(grid_, x1, y1, x2, y1, stroke, collect);
      DeviceLine(grid_, x1, y2, x2, y2, stroke, collect);
      DeviceLine(grid_, x1, y1, x1, y2, stroke, collect);
      DeviceLine(grid_, x2, y1, x2, y2, stroke, collect);
      SortUnique(list_);
      Plot(list_, c.colour, c.exclusiveOr);
      return;
    }
    case DeviceCommandKind::Line: {
      DeviceRunPainter paint = RunPainter(c);
      DeviceLine(grid_, at(0), at(1), at(2), at(3), stroke, paint);
      // The run painter has already written to the buffer, so its box still has to be merged into
      // the painter's own.
      MarkBox(paint.Changed());
      return;
    }
    case DeviceCommandKind::Circle: {
      if (n[2] < 0) return;
      // A radius is a length, so it is scaled without the half-pixel shift that positions get.
      const double radius = (Finite(c.precise[2]) ? c.precise[2] : n[2]) * grid_.scale;
      DeviceRunPainter paint = RunPainter(c);
      DeviceEllipse(grid_, Finite(c.precise[0]) ? grid_.Position(c.precise[0]) : centre(n[0]),
                    Finite(c.precise[1]) ? grid_.Position(c.precise[1]) : centre(n[1]), radius,
                    radius, stroke, paint);
      MarkBox(paint.Changed());
      return;
    }
    case DeviceCommandKind::EllipseArc:
      if (n[4] < 0 || n[5] < 0) return;
      // The arc is picked out of the full outline by angle, so its pixels come as a list to plot
      // rather than as direct writes.
      DeviceEllipseArc(grid_, centre(n[0]), centre(n[1]), n[4] * grid_.scale, n[5] * grid_.scale,
                       n[2], n[3], stroke, list_);
      Plot(list_, c.colour, c.exclusiveOr);
      return;
    case DeviceCommandKind::FillEllipse: {
      if (n[2] < 0 || n[3] < 0) return;
      DeviceEllipseSpans(grid_, centre(n[0]), centre(n[1]), n[2] * grid_.scale, n[3] * grid_.scale,
                         spans_);
      // The fill goes first because its spans reach under the outline and would otherwise paint
      // over it.
      FillSpans(spans_, c);
      DeviceRunPainter paint = RunPainter(c);
      DeviceEllipse(grid_, centre(n[0]), centre(n[1]), n[2] * grid_.scale, n[3] * grid_.scale,
                    stroke, paint);
      MarkBox(paint.Changed());
      return;
    }
    case DeviceCommandKind::FloodFill:
      FloodFill(c);
      return;
    case DeviceCommandKind::Pixels:
      Blocks(c, false);
      return;
    case DeviceCommandKind::PixelsOn:
      Blocks(c, true);
      return;
    case DeviceCommandKind::PixelBlock:
      PixelBlock(c);
      return;
    case DeviceCommandKind::Polyline: {
      // Each chord as the logical screen drew it: in exclusive-or a shared corner flips twice.
      auto nearest = [&](double precise, int number) {
        return grid_.Nearest(Finite(precise) ? precise : number);
      };
      DeviceRunPainter paint = RunPainter(c);
      // Adding to i, not subtracting from the unsigned size, makes an empty or one-corner list
      // draw nothing instead of wrapping round.
      for (std::size_t i = 0; i + 1 < c.corners.size(); ++i) {
        const ScreenPoint& from = c.corners[i];
        const ScreenPoint& to = c.corners[i + 1];
        DeviceLine(grid_, nearest(from.preciseX, from.x), nearest(from.preciseY, from.y),
                   nearest(to.preciseX, to.x), nearest(to.preciseY, to.y), stroke, paint);
      }
      MarkBox(paint.Changed());
      return;
    }
    case DeviceCommandKind::Text: {
      if (c.font == nullptr) return;
      // Text is drawn in plain colour, whatever the command's exclusive-or flag says.
      DeviceRunPainter paint(pixels_.data(), grid_.width, c.colour, false);
      DeviceText(grid_, *c.font, c.textScale, n[0], n[1], c.text, glyphs_, paint);
      MarkBox(paint.Changed());
      return;
    }
    case DeviceCommandKind::RowsBetween:
      RowsBetween(c);
      return;
    case DeviceCommandKind::TakeRegion:
      TakeRegion(c);
      return;
    case DeviceCommandKind::PutBack:
      Restore(c, false);
      return;
    case DeviceCommandKind::PaintChanged:
      Restore(c, true);
      return;
    case DeviceCommandKind::Image:
      DrawImage(c);
      return;
  }
}

void DevicePainter::PaintBlock(int x, int y, std::uint8_t colour, const std::uint8_t* onlyOn) {
  const DeviceRect box = BlockBox(x, y, x, y);
  DeviceRect changed;
  for (int dy = box.top; dy <= box.bottom; ++dy) {
    std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(dy) * grid_.width;
    for (int dx = box.left; dx <= box.right; ++dx) {
      // The test on the old colour comes before the write, and pixels that already have the new
      // colour are skipped, so the box covers real changes alone.
      if ((onlyOn != nullptr && row[dx] != *onlyOn) || row[dx] == colour) continue;
      row[dx] = colour;
      Grow(changed, dx, dy);
    }
  }
  MarkBox(changed);
}

void DevicePainter::Blocks(const DeviceCommand& c, bool onlyOnBackground) {
  // Each entry is a logical index, y * kScreenWidth + x. Restore reads the same field differently,
  // as pairs of run ends.
  for (int pixel : c.pixels) {
    PaintBlock(pixel % kScreenWidth, pixel / kScreenWidth, c.colour,
               onlyOnBackground ? &c.background : nullptr);
  }
}

void DevicePainter::PixelBlock(const DeviceCommand& c) {
  const int left = c.number[0], top = c.number[1], columns = c.number[2], rows = c.number[3];
  // An image too short for its stated size draws nothing. The product is taken in size_t so that
  // it cannot overflow an int.
  if (columns <= 0 || rows <= 0 || c.image.size() < static_cast<std::size_t>(columns) * rows) return;
  // Each logical column's device columns, found once for all the block's rows (none for a
  // column off the screen).
  blockColumns_.clear();
  for (int column = 0; column < columns; ++column) {
    const int x = left + column;
    if (x < 0 || x >= kScreenWidth) {
      // An empty range keeps the table in step with the image's columns: with left at -2, columns
      // 0 and 1 get one and column 2 lands on x = 0.
      blockColumns_.push_back({0, -1});
      continue;
    }
    const DeviceRect box = BlockBox(x, 0, x, 0);
    blockColumns_.push_back({box.left, box.right});
  }
  DeviceRect changed;
  for (int row = 0; row < rows; ++row) {
    const int y = top + row;
    if (y < 0 || y >= kScreenHeight) continue;
    const DeviceRect rowBox = BlockBox(0, y, 0, y);
    const std::uint8_t* colours = c.image.data() + static_cast<std::size_t>(row) * columns;
    for (int dy = rowBox.top; dy <= rowBox.bottom; ++dy) {
      std::uint8_t* line = pixels_.data() + static_cast<std::size_t>(dy) * grid_.width;
      for (int column = 0; column < columns; ++column) {
        const std::uint8_t colour = colours[column];
        const auto [from, to] = blockColumns_[static_cast<std::size_t>(column)];
        for (int dx = from; dx <= to; ++dx) {
          if (line[dx] == colour) continue;
          line[dx] = colour;
          Grow(changed, dx, dy);
        }
      }
    }
  }
  MarkBox(changed);
}

std::size_t DevicePainter::OpenRegions() const {
  return static_cast<std::size_t>(
      std::count_if(regions_.begin(), regions_.end(), [](const Region& r) { return r.open; }));
}

std::vector<DevicePainter::Region>::iterator DevicePainter::OpenRegion(int id) {
  // A closed slot keeps its old id until it is reused, so the id alone would not do.
  return std::find_if(regions_.begin(), regions_.end(),
                      [id](const Region& r) { return r.open && r.id == id; });
}

void DevicePainter::TakeRegion(const DeviceCommand& c) {
  const int* n = c.number;
  // Taken again under the same id, the region is the new one; else a closed one's buffer.
  auto slot = OpenRegion(n[4]);
  if (slot == regions_.end()) {
    slot = std::find_if(regions_.begin(), regions_.end(), [](const Region& r) { return !r.open; });
  }
  // A slot is added when no closed one is left, so the list grows no longer than the most regions
  // open at once.
  if (slot == regions_.end()) slot = regions_.emplace(regions_.end());
  Region& region = *slot;
  region.id = n[4];
  region.open = true;
  region.box = BlockBox(n[0], n[1], n[2], n[3]);
  region.pixels.clear();
  // The region stays open with no pixels, so a later Restore still finds and closes it.
  if (region.box.Empty()) return;
  CopyBox(pixels_.data(), static_cast<std::size_t>(grid_.width), region.box.left, region.box.top,
          region.box.right, region.box.bottom, region.pixels);
}

// Treats the command's pixels as pairs of first and last logical index, each a run within one row,
// and works from the saved copy over the part of each run inside the region. An unknown or closed
// id does nothing.
void DevicePainter::Restore(const DeviceCommand& c, bool paint) {
  const auto found = OpenRegion(c.number[4]);
  if (found == regions_.end()) return;
  Region& region = *found;
  // Closed before any drawing, so each taking serves one Restore, whichever mode it uses. The
  // buffer stays for the next TakeRegion.
  region.open = false;
  if (region.box.Empty()) return;
  const std::size_t width = static_cast<std::size_t>(region.box.right - region.box.left + 1);
  DeviceRect changed;
  for (std::size_t i = 0; i + 1 < c.pixels.size(); i += 2) {
    const int start = c.pixels[i], end = c.pixels[i + 1];
    // The end is measured from the start's row, so a run that spills into the next row gets x2 >=
    // kScreenWidth and is refused below.
    const int y = start / kScreenWidth, x1 = start % kScreenWidth, x2 = end - y * kScreenWidth;
    if (start < 0 || x2 < x1 || x2 >= kScreenWidth) continue;  // not a run of one row
    // The run's device pixels, one box, within the region's.
    DeviceRect box = BlockBox(x1, y, x2, y);
    // Without this clipping the row pointers below would read outside the saved copy.
    box.left = std::max(box.left, region.box.left);
    box.right = std::min(box.right, region.box.right);
    box.top = std::max(box.top, region.box.top);
    box.bottom = std::min(box.bottom, region.box.bottom);
    if (box.left > box.right) continue;
    for (int dy = box.top; dy <= box.bottom; ++dy) {
      std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(dy) * grid_.width + box.left;
      // The copy is packed at the region's own width: for a region from column 10 to 19 and row 5
      // down, row 7 and column 12 are at 2 * 10 + 2 = 22.
      const std::uint8_t* before = region.pixels.data() +
                                   static_cast<std::size_t>(dy - region.box.top) * width +
                                   (box.left - region.box.left);
      const int count = box.right - box.left + 1;
      int first = 0, last = 0;
      if (!(paint ? RestoreRow<true>(row, before, count, c.colour, first, last)
                  : RestoreRow<false>(row, before, count, c.colour, first, last))) {
        continue;
      }
      // first and last count from the box's left edge. Growing by both ends covers the changed
      // stretch of the row.
      Grow(changed, box.left + first, dy);
      Grow(changed, box.left + last, dy);
    }
  }
  MarkBox(changed);
}

void DevicePainter::FloodFill(const DeviceCommand& c) {
  const long long sx = grid_.Nearest(c.number[0]), sy = grid_.Nearest(c.number[1]);
  const int width = grid_.width, height = grid_.height;
  if (sx < 0 || sx >= width || sy < 0 || sy >= height) return;
  const auto border = static_cast<std::uint8_t>(c.number[2] & 0x0F);
  // A seed on the border colour has no inside to fill.
  if (pixels_[static_cast<std::size_t>(sy) * width + sx] == border) return;
  // The region is found in full before anything is filled, so a hatch or fill in the border's
  // colour cannot cut the search short.
  FloodRegion(pixels_.data(), width, height, static_cast<int>(sx), static_cast<int>(sy), border,
              spans_);
  FillSpans(spans_, c);
}

// Fills one logical row between two columns, number[0] being the row. On each device row the span
// runs from the first background pixel to the last, covering other colours between: background at
// 12 and 20 fills 12 to 20 even if 15 differs.
void DevicePainter::RowsBetween(const DeviceCommand& c) {
  const DeviceRect box = BlockBox(c.number[1], c.number[0], c.number[2], c.number[0]);
  DeviceCommand solid = c;
  // The copy exists to switch the hatch off, so the span is filled solidly whatever the command
  // asks.
  solid.hatch = false;
  for (int y = box.top; y <= box.bottom; ++y) {
    const std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y) * grid_.width;
    int from = box.left, to = box.right;
    while (from <= box.right && row[from] != c.background) ++from;
    while (to > from && row[to] != c.background) --to;
    // With no background pixel in the row, from ends one past the box and nothing is added.
    if (from <= to) spans_.push_back({y, from, to});
  }
  FillSpans(spans_, solid);
}

void DevicePainter::DrawImage(const DeviceCommand& c) {
  if (c.imageWidth <= 0 || c.imageHeight <= 0) return;
  // The nearest pixel of the image as it was drawn: exact at its own scale.
  const double ratio = c.imageScale / grid_.scale;
  for (int y = 0; y < grid_.height; ++y) {
    // Samples at pixel centres: an image at scale 1 on a grid at scale 2 has ratio 0.5, so rows 0
    // and 1 read image row 0 and row 2 reads row 1. The minimum holds the last rows inside when
    // rounded sizes do not match exactly.
    const int sy = std::min(c.imageHeight - 1, static_cast<int>((y + 0.5) * ratio));
    for (int x = 0; x < grid_.width; ++x) {
      const int sx = std::min(c.imageWidth - 1, static_cast<int>((x + 0.5) * ratio));
      pixels_[static_cast<std::size_t>(y) * grid_.width + x] =
          c.image[static_cast<std::size_t>(sy) * c.imageWidth + sx];
    }
  }
  // Pixels are written without comparison, so the whole screen is reported even if the image
  // matches it.
  MarkAll();
  ++changes_;
}

}  // namespace gyro
