#pragma once
// The pixels that some point marks take together, asked whether another mark shares one of
// them. Marks can pile up on one spot (a long chain of midpoints converges), so the answer
// must not cost a walk over all of them: when the walk would cost more, the marks are counted
// once into a table of the covered pixels over the box they span, and each question then
// reads four of its entries.
#include <cstdint>
#include <vector>

#include "objects/point_mark.h"

namespace gyro {

class MarkUnion {
 public:
  // Questions: about how many marks will be asked about, which decides the way.
  MarkUnion(const std::vector<const PointMark*>& marks, std::size_t questions);
  // For a mark that is not empty: whether PointMark::Overlaps says so of one of the marks.
  // (An empty mark of them still has a place, and a mark around that place overlaps it.)
  bool Overlaps(const PointMark& mark) const;

 private:
  // Asked one by one: all of them while there are few, else the empty ones.
  std::vector<const PointMark*> oneByOne_;
  // Over [left_, left_ + width_) x [top_, top_ + height_): covered pixels above and left of
  // each corner, (width_ + 1) x (height_ + 1) entries row by row.
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> coveredBefore_;
};

}  // namespace gyro
