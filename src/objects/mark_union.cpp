#include "objects/mark_union.h"

#include <algorithm>
#include <climits>

namespace gyro {
namespace {

// What a question costs asked of each mark, against what each pixel of the table costs to
// build, in about the same units.
constexpr std::size_t kPairCost = 1;
constexpr std::size_t kPixelCost = 4;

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
  const std::size_t area = left < right ? static_cast<std::size_t>(right - left + 1) *
                                              static_cast<std::size_t>(bottom - top + 1)
                                        : 0;
  if (left >= right || marks.size() * questions * kPairCost <= area * kPixelCost) {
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
  if (coveredBefore_.empty() || mark.Empty()) return false;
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
