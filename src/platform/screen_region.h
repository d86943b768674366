#pragma once
// A box of the screen as it was when taken, so that pixels of it can be put back later, on
// the logical screen and, pixel for pixel at its own resolution, on the device screen.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace gyro {

struct ScreenRegion {
  int id = 0;
  int left = 0;
  int top = 0;
  int right = -1;  // inclusive; right < left when nothing of the box is on the screen
  int bottom = -1;
  std::vector<std::uint8_t> pixels;  // the logical pixels, row by row

  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y - top) * (right - left + 1) + (x - left)];
  }
};

// The box from (left, top) to (right, bottom), both included and on the screen, copied row by
// row out of a screen width pixels across into pixels, whose buffer is used again.
inline void CopyBox(const std::uint8_t* screen, std::size_t width, int left, int top, int right,
                    int bottom, std::vector<std::uint8_t>& pixels) {
  const std::size_t across = static_cast<std::size_t>(right - left + 1);
  pixels.resize(across * static_cast<std::size_t>(bottom - top + 1));
  std::uint8_t* into = pixels.data();
  for (int y = top; y <= bottom; ++y, into += across) {
    std::memcpy(into, screen + static_cast<std::size_t>(y) * width + left, across);
  }
}

// One row of a region's pixels back from its copy: the count pixels at row, each that has
// changed since the copy was taken set to what it was or, with kPaint, to colour. Answers
// whether any pixel changed now, and then the first and last that did. The rows are checked
// before they are written, as most of them have not changed, in loops without branches.
template <bool kPaint>
bool RestoreRow(std::uint8_t* row, const std::uint8_t* was, int count, std::uint8_t colour,
                int& first, int& last) {
  auto changes = [&](int i) { return row[i] != was[i] && (!kPaint || row[i] != colour); };
  std::uint8_t any = 0;
  for (int i = 0; i < count; ++i) {
    any |= static_cast<std::uint8_t>((row[i] != was[i]) & (!kPaint || row[i] != colour));
  }
  if (any == 0) return false;
  first = 0;
  while (!changes(first)) ++first;
  last = count - 1;
  while (!changes(last)) --last;
  for (int i = first; i <= last; ++i) {
    row[i] = kPaint ? (row[i] == was[i] ? row[i] : colour) : was[i];
  }
  return true;
}

}  // namespace gyro
