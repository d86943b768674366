#pragma once
// The pixels that some point marks take together, asked whether another mark shares one of
// them. Marks can pile up on one spot (a long chain of midpoints converges), and a redraw asks
// about every point of the figure, so the answer must not cost a walk over all of them. Marks
// spread over the screen are sorted into square cells, and a question looks only at the marks
// of the cells it touches; marks piled so high that a cell would hold too many are counted
// once into a table of the covered pixels over the box they span, and each question then reads
// four of its entries. For a few marks and questions, each question asks every mark.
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
  // The cells' counts of marks, and the count of the average mark's cell (see the constructor).
  double CountIntoCells(const std::vector<const PointMark*>& marks);
  void PlaceInCells(const std::vector<const PointMark*>& marks);
  template <class Action>
  void EachCell(const PointMark& mark, Action action) const;
  void CountIntoTable(const std::vector<const PointMark*>& marks);
  bool OverlapsInCells(const PointMark& mark) const;
  bool OverlapsInTable(const PointMark& mark) const;

  // Asked one by one: all of them while there are few, else the empty ones.
  std::vector<const PointMark*> oneByOne_;
  // The box all the marks that are not empty span: [left_, left_ + width_) x [top_, top_ +
  // height_).
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  // The cells over the box, row by row, columns_ to a row: the marks of cell i are
  // cellMarks_[cellStart_[i]] up to cellMarks_[cellStart_[i + 1]].
  int columns_ = 0;
  std::vector<std::uint32_t> cellStart_;
  std::vector<const PointMark*> cellMarks_;
  // Covered pixels above and left of each corner of the box, (width_ + 1) x (height_ + 1)
  // entries row by row.
  std::vector<std::uint32_t> coveredBefore_;
};

}  // namespace gyro
