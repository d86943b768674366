#pragma once
// What a window shows: the picture of palette indices it last presented, and where that lies
// in the window's pixels. A new frame is shown by converting only the picture pixels that
// differ from the ones shown, in runs along each row, so that a present costs what changed
// rather than the window's size.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/palette_conversion.h"
#include "platform/scaled_copy.h"

namespace gyro {

class ShownFrame {
 public:
  // Forgets what is shown: the next Show converts the whole picture, of this size, onto the
  // image's place.
  void Reset(int width, int height, const PixelRectangle& image);
  bool Holds(int width, int height, const PixelRectangle& image) const;
  bool Empty() const { return whole_; }

  // Shows `next` (the whole picture, row by row, of the size given to Reset): every pixel in
  // `part` that differs from the one shown (all of them after Reset) is converted into the
  // window. Answers the window pixels written, as one rectangle (empty when nothing differed).
  PixelRectangle Show(const std::uint8_t* next, const PictureRectangle& part,
                      WindowPixels& window);
  // The same for a picture given row by row (`rows[y]` its row y, height_ of them), so that a
  // few rows can come from elsewhere (the pointer drawn over them) without copying the rest.
  PixelRectangle Show(const std::uint8_t* const* rows, const PictureRectangle& part,
                      WindowPixels& window);
  // The window pixels the last Show wrote, as rectangles that do not overlap, each a run of
  // tiles in a band of rows: a frame that changes along a few lines across the picture
  // sends much less than the one rectangle round all of it.
  const std::vector<PixelRectangle>& WrittenParts() const { return parts_; }

  // Picture pixels a tile of WrittenParts covers.
  static constexpr int kTileColumns = 64;
  static constexpr int kTileRows = 16;

 private:
  // Picture pixels [left, right] of row y (whose pixels are `now`) shown, and the columns
  // that differed, first and last, widened by them.
  void ShowRow(const std::uint8_t* now, int y, int left, int right, WindowPixels& window,
               int& first, int& last);
  // The same where the picture is shown 1:1 in 4-byte pixels and lies wholly in the window:
  // sixteen pixels compared a step, and the steps that differ converted whole (their equal
  // pixels written again as they are shown).
  void ShowRowDirectly(const std::uint8_t* now, int y, int left, int right,
                       WindowPixels& window, int& first, int& last);
  bool Direct(const WindowPixels& window) const;
  // Converts picture pixels [first, last] of row y (whose pixels are `source`) into the window.
  void ConvertRun(const std::uint8_t* source, int y, int first, int last,
                  WindowPixels& window) const;
  // Window columns [x0, x1) of a row, each from the picture column it maps to.
  void ConvertMapped(const std::uint8_t* source, int x0, int x1, int bytes,
                     const std::array<std::uint32_t, 16>& colours, std::uint8_t* row) const;
  void MarkTiles(int y, int first, int last);
  // WrittenParts from the tiles marked.
  void CollectParts(const WindowPixels& window);

  std::vector<std::uint8_t> shown_;
  bool whole_ = true;
  int width_ = 0, height_ = 0;
  PixelRectangle image_;
  // The first window column (row) of each picture column (row), and one past the last.
  std::vector<int> columnStart_, rowStart_;
  // The picture column of each window column of the image.
  std::vector<int> columnSource_;
  int uniformSpan_ = 0;  // window columns per picture column, when they are all alike
  PaletteConversion conversion_;
  std::vector<const std::uint8_t*> rows_;  // the rows of a picture given whole
  int tilesAcross_ = 0, tilesDown_ = 0;
  std::vector<std::uint8_t> tiles_;  // written since the last Show began, row by row
  std::vector<PixelRectangle> parts_;
  std::vector<std::size_t> open_, reaching_;  // CollectParts' own, kept to spare allocations
};

}  // namespace gyro
