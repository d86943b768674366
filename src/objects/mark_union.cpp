#include "objects/mark_union.h"

#include <algorithm>
#include <climits>

namespace gyro {
namespace {

// What a question costs asked of each mark, against what each pixel of the table costs to
// build, in about the same units.
constexpr std::size_t kPairCost = 3;
constexpr std::size_t kPixelCost = 1;
// And what sorting a mark into its cells costs.
constexpr std::size_t kSortCost = 16;
// A point's mark (its marker and a short name) fits in one or two cells of this size.
constexpr int kCellShift = 5;

int CellOf(int pixel) { return pixel >> kCellShift; }

// The range of cells [first, last] that the pixels [from, from + count) fall in, counted from
// the box's first pixel.
struct CellRange {
  int first, last;
};
CellRange CellsOf(int from, int count) { return {CellOf(from), CellOf(from + count - 1)}; }

}  // namespace

MarkUnion::MarkUnion(const std::vector<const PointMark*>& marks, std::size_t questions) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // right, bottom past
  for (const PointMark* mark : marks) {
    if (mark->Empty()) continue;
    left = std::min(left, mark->Left());
    top = std::min(top, mark->Top());
    right = std::max(right, mark->Left() + mark->Width());
    bottom = std::max(bottom, mark->Top() + mark->Height());
  }
  const std::size_t cells =
      left < right ? static_cast<std::size_t>(CellOf(right - left - 1) + 1) *
                         static_cast<std::size_t>(CellOf(bottom - top - 1) + 1)
                   : 0;
  if (left >= right || marks.size() * questions * kPairCost <= marks.size() * kSortCost + cells) {
    oneByOne_ = marks;
    return;
  }
  for (const PointMark* mark : marks) {
    if (mark->Empty()) oneByOne_.push_back(mark);
  }
  left_ = left;
  top_ = top;
  width_ = right - left;
  height_ = bottom - top;
  // A question looks at about two cells, and is most likely where marks are: the marks it is
  // asked of are about the average mark's cell's count, weighted by the marks in each cell.
  // When that costs more than the table, the table is built instead.
  const double likelyLoad = CountIntoCells(marks);
  const double cellCost = static_cast<double>(questions) * 2 * likelyLoad * kPairCost;
  const std::size_t area =
      static_cast<std::size_t>(width_ + 1) * static_cast<std::size_t>(height_ + 1);
  if (cellCost <= static_cast<double>(area * kPixelCost)) {
    PlaceInCells(marks);
    return;
  }
  cellStart_.clear();
  if (marks.size() * questions * kPairCost <= area * kPixelCost) {
    oneByOne_ = marks;
    return;
  }
  CountIntoTable(marks);
}

template <class Action>
void MarkUnion::EachCell(const PointMark& mark, Action action) const {
  const CellRange across = CellsOf(mark.Left() - left_, mark.Width());
  const CellRange down = CellsOf(mark.Top() - top_, mark.Height());
  for (int row = down.first; row <= down.last; ++row) {
    for (int column = across.first; column <= across.last; ++column) {
      action(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
             static_cast<std::size_t>(column));
    }
  }
}

double MarkUnion::CountIntoCells(const std::vector<const PointMark*>& marks) {
  columns_ = CellOf(width_ - 1) + 1;
  const int rows = CellOf(height_ - 1) + 1;
  cellStart_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows) + 1, 0);
  for (const PointMark* mark : marks) {
    if (!mark->Empty()) EachCell(*mark, [this](std::size_t cell) { ++cellStart_[cell + 1]; });
  }
  double entries = 0, squares = 0;
  for (std::size_t cell = 1; cell < cellStart_.size(); ++cell) {
    const double count = cellStart_[cell];
    entries += count;
    squares += count * count;
  }
  return entries > 0 ? squares / entries : 0;
}

void MarkUnion::PlaceInCells(const std::vector<const PointMark*>& marks) {
  // Each cell's count turned into where its marks end, then each mark put in before the end
  // of each of its cells, so that the ends become the starts.
  for (std::size_t cell = 1; cell < cellStart_.size(); ++cell) {
    cellStart_[cell] += cellStart_[cell - 1];
  }
  cellMarks_.resize(cellStart_.back());
  std::vector<std::uint32_t> end(cellStart_.begin() + 1, cellStart_.end());
  for (const PointMark* mark : marks) {
    if (mark->Empty()) continue;
    EachCell(*mark, [this, &end, mark](std::size_t cell) { cellMarks_[--end[cell]] = mark; });
  }
}

void MarkUnion::CountIntoTable(const std::vector<const PointMark*>& marks) {
  const std::size_t stride = static_cast<std::size_t>(width_) + 1;
  // First how many marks start and end at each corner, summed into marks per pixel; then the
  // covered pixels summed again into the counts above and left of each corner.
  std::vector<std::int32_t> starts(stride * (static_cast<std::size_t>(height_) + 1), 0);
  auto at = [stride](int x, int y) { return static_cast<std::size_t>(y) * stride + x; };
  for (const PointMark* mark : marks) {
    if (mark->Empty()) continue;
    const int x0 = mark->Left() - left_, y0 = mark->Top() - top_;
    const int x1 = x0 + mark->Width(), y1 = y0 + mark->Height();
    ++starts[at(x0, y0)];
    --starts[at(x1, y0)];
    --starts[at(x0, y1)];
    ++starts[at(x1, y1)];
  }
  coveredBefore_.assign(starts.size(), 0);
  std::vector<std::int32_t> above(stride, 0);  // marks over each pixel of the row before
  for (int y = 0; y < height_; ++y) {
    std::int32_t rowStarts = 0;
    std::uint32_t coveredInRow = 0;
    for (int x = 0; x < width_; ++x) {
      rowStarts += starts[at(x, y)];
      above[x] += rowStarts;
      if (above[x] > 0) ++coveredInRow;
      coveredBefore_[at(x + 1, y + 1)] = coveredBefore_[at(x + 1, y)] + coveredInRow;
    }
  }
}

bool MarkUnion::Overlaps(const PointMark& mark) const {
  if (std::any_of(oneByOne_.begin(), oneByOne_.end(),
                  [&mark](const PointMark* each) { return mark.Overlaps(*each); })) {
    return true;
  }
  if (mark.Empty()) return false;
  if (!cellStart_.empty()) return OverlapsInCells(mark);
  if (!coveredBefore_.empty()) return OverlapsInTable(mark);
  return false;
}

bool MarkUnion::OverlapsInCells(const PointMark& mark) const {
  // The part of the mark inside the box; only marks of the cells it touches can share a pixel.
  const int x0 = std::max(mark.Left() - left_, 0), y0 = std::max(mark.Top() - top_, 0);
  const int x1 = std::min(mark.Left() + mark.Width() - left_, width_);
  const int y1 = std::min(mark.Top() + mark.Height() - top_, height_);
  if (x0 >= x1 || y0 >= y1) return false;
  const CellRange across = CellsOf(x0, x1 - x0);
  const CellRange down = CellsOf(y0, y1 - y0);
  for (int row = down.first; row <= down.last; ++row) {
    for (int column = across.first; column <= across.last; ++column) {
      const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                               static_cast<std::size_t>(column);
      for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
        if (mark.Overlaps(*cellMarks_[i])) return true;
      }
    }
  }
  return false;
}

bool MarkUnion::OverlapsInTable(const PointMark& mark) const {
  const int x0 = std::max(mark.Left() - left_, 0), y0 = std::max(mark.Top() - top_, 0);
  const int x1 = std::min(mark.Left() + mark.Width() - left_, width_);
  const int y1 = std::min(mark.Top() + mark.Height() - top_, height_);
  if (x0 >= x1 || y0 >= y1) return false;
  const std::size_t stride = static_cast<std::size_t>(width_) + 1;
  auto at = [stride](int x, int y) { return static_cast<std::size_t>(y) * stride + x; };
  return coveredBefore_[at(x1, y1)] + coveredBefore_[at(x0, y0)] !=
         coveredBefore_[at(x0, y1)] + coveredBefore_[at(x1, y0)];
}

}  // namespace gyro
