#pragma once
// An ellipse's outline that lies wholly on the device screen, painted from the runs of its
// columns (the flat part) and rows (the steep part). Nothing needs clipping, so every run goes
// to the sink as pixel indices, a stroke's few pixels of a row as words, and the box of what
// was painted is reported once for the whole outline rather than once a run.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/device_runs.h"

namespace gyro::device_outline_detail {

// A column's two runs of rows, or one where they met (from2 > to2).
struct ColumnRuns {
  int from1, to1, from2, to2;
  bool Holds(int y) const { return (y >= from1 && y <= to1) || (y >= from2 && y <= to2); }
};

// One axis of an outline wholly on the screen: where the runs of column x (or of row y) start,
// worked out in double as the outline's general path does, and answered only where double is
// sure to round as the long double definition does. On the screen every value is positive and
// below a few thousand, so a truncation is a floor, and the half added before it is one more
// rounding of at most an ulp, kept in the bound.
class OutlineAxis {
 public:
  OutlineAxis(double from, double along, double centre, double radius, int first)
      : from_(from), along_(along), centre_(centre), radius_(radius), first_(first),
        errorFixed_(radius * 1e-15),
        errorPerRoot_((std::abs(centre) + radius) * 1.3e-15 + 1e-12),
        usable_(along > 0 && std::abs(centre) <= 1e9 && radius <= 1e9) {}

  // The first pixels of the run before the centre and the one past it.
  bool RunsAt(double at, int& near, int& far) const {
    const double t = (at - from_) / along_;
    const double d = 1 - t * t;
    if (!(d > 1e-6) || !usable_) return false;
    const double root = std::sqrt(d);
    const double half = radius_ * root;
    const double errorTimesRoot = errorFixed_ + errorPerRoot_ * root;
    const double nearUp = centre_ - half + 0.5, farUp = centre_ + half + 0.5;
    const int nearFloor = static_cast<int>(nearUp), farFloor = static_cast<int>(farUp);
    const double nearRest = nearUp - nearFloor, farRest = farUp - farFloor;
    // Away from a half, by more than the error, on either side.
    const bool sure = std::min(nearRest, 1 - nearRest) * root > errorTimesRoot &&
                      std::min(farRest, 1 - farRest) * root > errorTimesRoot;
    near = nearFloor + first_, far = farFloor + first_;
    return sure;
  }

 private:
  double from_, along_, centre_, radius_;
  int first_;
  double errorFixed_, errorPerRoot_;
  bool usable_;
};

// columns and rows are the outline's axes; columnRuns(x) and rowRuns(y) give the long double
// definition's runs (an OutlineRuns-like value) where an axis is not sure. Every column from
// firstColumn to lastColumn, every row from firstRow to lastRow and every run lies on the
// screen.
template <class Count, class Sink, class ColumnRunsOf, class RowRunsOf>
void PaintOutlineOnScreen(int width, long long firstColumn, long long lastColumn,
                          long long firstRow, long long lastRow, Count stroke,
                          const OutlineAxis& columns, const OutlineAxis& rows,
                          ColumnRunsOf columnRunsOf, RowRunsOf rowRunsOf, Sink& sink) {
  const int strokeWidth = static_cast<int>(stroke);
  // The two runs, or one where they meet or overlap.
  auto runsOf = [strokeWidth](int near, int far) {
    ColumnRuns runs{near, near + strokeWidth - 1, far, far + strokeWidth - 1};
    if (far <= runs.to1 + 1) runs.to1 = std::max(runs.to1, runs.to2), runs.from2 = 1, runs.to2 = 0;
    return runs;
  };
  auto columnAt = [&](int x) {
    int near, far;
    if (columns.RunsAt(x, near, far)) return runsOf(near, far);
    const auto runs = columnRunsOf(x);
    return ColumnRuns{static_cast<int>(runs.from1), static_cast<int>(runs.to1),
                      static_cast<int>(runs.from2), static_cast<int>(runs.to2)};
  };
  auto rowAt = [&](int y) {
    int near, far;
    if (rows.RunsAt(y, near, far)) return runsOf(near, far);
    const auto runs = rowRunsOf(y);
    return ColumnRuns{static_cast<int>(runs.from1), static_cast<int>(runs.to1),
                      static_cast<int>(runs.from2), static_cast<int>(runs.to2)};
  };
  // A copy, so that its state stays in registers past the pixel writes.
  Sink local = sink;
  bool changed = false;
  auto paint = [&](std::size_t index, auto count, auto stride) {
    // Once a pixel has changed, the rest need not be read.
    if (changed) {
      local.Fill(index, count, stride);
    } else {
      changed = local.Paint(index, count, stride);
    }
  };
  const auto across = static_cast<std::ptrdiff_t>(width);
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  const int firstX = static_cast<int>(firstColumn), lastX = static_cast<int>(lastColumn);
  std::vector<ColumnRuns> drawn(static_cast<std::size_t>(std::max(0, lastX - firstX + 1)));
  for (int x = firstX; x <= lastX; ++x) {
    const ColumnRuns column = columnAt(x);
    drawn[static_cast<std::size_t>(x - firstX)] = column;
    const std::size_t index = static_cast<std::size_t>(column.from1) * width + x;
    if (column.from2 > column.to2) {
      paint(index, column.to1 - column.from1 + 1, across);
      bottom = std::max(bottom, column.to1);
    } else {
      paint(index, stroke, across);
      paint(static_cast<std::size_t>(column.from2) * width + x, stroke, across);
      bottom = std::max(bottom, column.to2);
    }
    top = std::min(top, column.from1);
  }
  if (firstX <= lastX) left = firstX, right = lastX;
  // Pixels from..to of row y, less what the columns drew there.
  auto rest = [&](int y, int from, int to) {
    const std::size_t rowStart = static_cast<std::size_t>(y) * width;
    auto drawnInColumn = [&](int x) {
      return x >= firstX && x <= lastX && drawn[static_cast<std::size_t>(x - firstX)].Holds(y);
    };
    while (from <= to && drawnInColumn(from)) ++from;
    while (to >= from && drawnInColumn(to)) --to;
    if (from > to) return;
    for (int x = from; x <= to;) {
      int end = x;
      while (end <= to && !drawnInColumn(end)) ++end;
      if (x < end) paint(rowStart + x, end - x, Contiguous{});
      x = end;
      while (x <= to && drawnInColumn(x)) ++x;
    }
    left = std::min(left, from), right = std::max(right, to);
    top = std::min(top, y), bottom = std::max(bottom, y);
  };
  for (int y = static_cast<int>(firstRow); y <= static_cast<int>(lastRow); ++y) {
    const ColumnRuns runs = rowAt(y);
    const bool one = runs.from2 > runs.to2;
    const int end = one ? runs.to1 : runs.to2;
    // Beside every column drawn, as nearly every row is.
    if (runs.to1 < firstX && (one || runs.from2 > lastX)) {
      const std::size_t rowStart = static_cast<std::size_t>(y) * width;
      if (one) {
        paint(rowStart + runs.from1, runs.to1 - runs.from1 + 1, Contiguous{});
      } else {
        paint(rowStart + runs.from1, stroke, Contiguous{});
        paint(rowStart + runs.from2, stroke, Contiguous{});
      }
      left = std::min(left, runs.from1), right = std::max(right, end);
      top = std::min(top, y), bottom = std::max(bottom, y);
      continue;
    }
    rest(y, runs.from1, runs.to1);
    if (!one) rest(y, runs.from2, runs.to2);
  }
  if (changed && left <= right && top <= bottom) sink.Include({left, top, right, bottom});
}

}  // namespace gyro::device_outline_detail
