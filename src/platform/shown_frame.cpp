/*
 * Keeps a copy of the picture's colour numbers as the window last showed them, and converts to
 * window pixels only the runs that differ from it. Reset must come first: it fixes where each
 * picture column and row falls in the window and makes the next Show write everything. Later Shows
 * compare rows within the given part, convert and copy the runs that changed, and mark the tiles
 * they touch. The marked tiles then become rectangles, trimmed to the box around all changes,
 * which is what Show returns. A faster row path serves pictures shown 1:1 in four-byte pixels.
 */
#include "platform/shown_frame.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gyro {
namespace {

// Equal pixels a run of differing ones takes in before it ends: converting them costs less
// than beginning a new run.
constexpr int kJoin = 16;

std::uint64_t Word(const std::uint8_t* at) {
  // memcpy because the pixels may lie at any alignment; eight bytes from at on must be readable.
  std::uint64_t word;
  std::memcpy(&word, at, 8);
  return word;
}

// The first of pixels [from, end) in which the rows differ, or end. Eight pixels at a time;
// little-endian, so the lowest differing byte is the first pixel.
int NextDiffering(const std::uint8_t* now, const std::uint8_t* before, int from, int end) {
  for (; from + 8 <= end; from += 8) {
    const std::uint64_t difference = Word(now + from) ^ Word(before + from);
    // The lowest set bit lies in the first differing byte: a difference of 0x050000 has its lowest
    // bit at 16, so the answer is from + 2.
    if (difference != 0) return from + std::countr_zero(difference) / 8;
  }
  while (from < end && now[from] == before[from]) ++from;
  return from;
}

// The last differing pixel of the run that begins at first, which differs.
int RunEnd(const std::uint8_t* now, const std::uint8_t* before, int first, int end) {
  // Every word tested pushes last on to its highest differing byte, and the search ends once at
  // has passed last by more than kJoin. As whole words are tested, a run can bridge slightly more
  // than kJoin equal pixels: with last 14 and at 19, the words from 19 and from 27 are both read,
  // so a difference at 34 still joins. The answer never lies past a differing pixel, so equal
  // pixels at the tail are left out.
  int last = first;
  int at = first + 1;
  while (at < end && at <= last + kJoin) {
    if (at + 8 <= end) {
      const std::uint64_t difference = Word(now + at) ^ Word(before + at);
      if (difference != 0) last = at + (63 - std::countl_zero(difference)) / 8;
      at += 8;
    } else {
      if (now[at] != before[at]) last = at;
      ++at;
    }
  }
  return last;
}

#if !defined(__SSE2__)
// Bit i set where byte i of the word is not zero.
std::uint32_t NonZeroBytes(std::uint64_t word) {
  // The three shifts gather all eight bits of a byte into its lowest bit; what spills over from
  // the byte above stays in higher bits, which the mask drops. The multiplication then moves bit
  // 8i to bit 56 + i without carries: byte 2 leaves bit 16, which times 2^42 gives bit 58, so bit
  // 2 after the shift.
  word |= word >> 4;
  word |= word >> 2;
  word |= word >> 1;
  word &= 0x0101010101010101u;
  return static_cast<std::uint32_t>((word * 0x0102040810204080u) >> 56);
}
#endif

// Bit i set where pixel i of sixteen differs.
std::uint32_t DifferingSixteen(const std::uint8_t* now, const std::uint8_t* before) {
#if defined(__SSE2__)
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(before));
  // The compare marks equal bytes, so the mask is inverted; the cut to sixteen bits matters
  // because the caller finds the last difference by counting leading zeros.
  return ~static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b))) & 0xFFFFu;
#else
  return NonZeroBytes(Word(now) ^ Word(before)) |
         NonZeroBytes(Word(now + 8) ^ Word(before + 8)) << 8;
#endif
}

// Whether sixty-four pixels are all alike.
bool SameSixtyFour(const std::uint8_t* now, const std::uint8_t* before) {
#if defined(__SSE2__)
  __m128i same = _mm_set1_epi8(-1);
  for (int i = 0; i < 64; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(before + i));
    same = _mm_and_si128(same, _mm_cmpeq_epi8(a, b));
  }
  return _mm_movemask_epi8(same) == 0xFFFF;
#else
  std::uint64_t difference = 0;
  for (int i = 0; i < 64; i += 8) difference |= Word(now + i) ^ Word(before + i);
  return difference == 0;
#endif
}

// The same for count < 16 pixels.
std::uint32_t DifferingFew(const std::uint8_t* now, const std::uint8_t* before, int count) {
  // Reads pixel by pixel, so nothing beyond count is touched; a sixteen-byte load at the end of
  // the last row could run past the picture.
  std::uint32_t bits = 0;
  for (int i = 0; i < count; ++i) bits |= static_cast<std::uint32_t>(now[i] != before[i]) << i;
  return bits;
}

}  // namespace

// Takes a new size or placement and forgets what was shown. The zeros put into shown_ are never
// compared with anything: whole_ makes the next Show that has something to draw copy and convert
// every row.
void ShownFrame::Reset(int width, int height, const PixelRectangle& image) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  image_ = image;
  whole_ = true;
  shown_.assign(static_cast<std::size_t>(width_) * height_, 0);
  // One entry more than there are columns, so that the window span of column x is always [start of
  // x, start of x + 1), the last column included.
  columnStart_.resize(static_cast<std::size_t>(width_) + 1);
  rowStart_.resize(static_cast<std::size_t>(height_) + 1);
  for (int x = 0; x <= width_; ++x) {
    columnStart_[static_cast<std::size_t>(x)] =
        image.x + FirstWindowPixel(x, std::max(width_, 1), image.width);
  }
  for (int y = 0; y <= height_; ++y) {
    rowStart_[static_cast<std::size_t>(y)] =
        image.y + FirstWindowPixel(y, std::max(height_, 1), image.height);
  }
  // Every picture column as wide in the window, as at a whole scale: written by a plainer loop.
  uniformSpan_ = width_ > 0 && image.width % width_ == 0 ? image.width / width_ : 0;
  // Rounded up, so that a partly filled tile at the right or lower edge counts too.
  tilesAcross_ = (width_ + kTileColumns - 1) / kTileColumns;
  tilesDown_ = (height_ + kTileRows - 1) / kTileRows;
  tiles_.assign(static_cast<std::size_t>(tilesAcross_) * tilesDown_, 0);
  parts_.clear();
  // For each window column of the image, the picture column it shows. With 640 columns in 960,
  // window columns 3 and 4 both give 2, and column 5 gives 3. The product is taken in long long so
  // that it cannot overflow an int.
  columnSource_.resize(static_cast<std::size_t>(std::max(image.width, 0)));
  for (int i = 0; i < image.width; ++i) {
    columnSource_[static_cast<std::size_t>(i)] =
        static_cast<int>(static_cast<long long>(i) * width_ / image.width);
  }
}

// Compares the geometry alone: the window's size, its pixel format and its colours have no part in
// the answer.
bool ShownFrame::Holds(int width, int height, const PixelRectangle& image) const {
  return width == width_ && height == height_ && image.x == image_.x && image.y == image_.y &&
         image.width == image_.width && image.height == image_.height;
}

// Writes pixels first to last, both included, of one picture row into all the window rows it
// covers. The topmost of these is converted and the others are copied from it.
void ShownFrame::ConvertRun(const std::uint8_t* source, int y, int first, int last,
                            WindowPixels& window) const {
  const int x0 = std::max(columnStart_[static_cast<std::size_t>(first)], 0);
  const int x1 = std::min(columnStart_[static_cast<std::size_t>(last) + 1], window.width);
  const int y0 = std::max(rowStart_[static_cast<std::size_t>(y)], 0);
  const int y1 = std::min(rowStart_[static_cast<std::size_t>(y) + 1], window.height);
  // Nothing to write where the run lies wholly outside the window, or where, in a reduced image,
  // it has no window pixel of its own.
  if (x0 >= x1 || y0 >= y1) return;
  const int bytes = window.bytesPerPixel;
  std::uint8_t* row = window.pixels + static_cast<std::ptrdiff_t>(y0) * window.pitch +
                      static_cast<std::ptrdiff_t>(x0) * bytes;
  // The quick loops write whole spans without looking at the window's edges, so they are taken
  // only if clipping cut nothing off either end.
  if (bytes == 4 && x0 == columnStart_[static_cast<std::size_t>(first)] &&
      x1 == columnStart_[static_cast<std::size_t>(last) + 1]) {
    // Each picture pixel looked up once and written over the window columns it covers.
    std::uint8_t* out = row;
    if (uniformSpan_ == 1) {
      // Relies on the colours Show handed to conversion_; the other branches read the window's
      // table directly.
      conversion_.Convert(source + first, last - first + 1, out);
    } else if (uniformSpan_ == 2) {
      for (int x = first; x <= last; ++x, out += 8) {
        const std::uint64_t colour = window.colours[source[x] & 15];
        const std::uint64_t pair = colour | (colour << 32);
        std::memcpy(out, &pair, 8);
      }
    } else {
      for (int x = first; x <= last; ++x) {
        const std::uint32_t colour = window.colours[source[x] & 15];
          const int span = columnStart_[static_cast<std::size_t>(x) + 1] -
                         columnStart_[static_cast<std::size_t>(x)];
        for (int j = 0; j < span; ++j, out += 4) std::memcpy(out, &colour, 4);
      }
    }
  } else {
    ConvertMapped(source, x0, x1, bytes, window.colours, row);
  }
  const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * bytes;
  for (int wy = y0 + 1; wy < y1; ++wy) {
    std::memcpy(row + static_cast<std::ptrdiff_t>(wy - y0) * window.pitch, row, rowBytes);
  }
}

void ShownFrame::ConvertMapped(const std::uint8_t* source, int x0, int x1, int bytes,
                               const std::array<std::uint32_t, 16>& colours,
                               std::uint8_t* row) const {
  // The table counts from the image's left edge, not the window's: with the image at x = -10 and
  // x0 = 0, reading begins at entry 10.
  const int* columns = columnSource_.data() + (x0 - image_.x);
  std::uint8_t* at = row;
  for (int i = 0; i < x1 - x0; ++i, at += bytes) {
    const std::uint32_t colour = colours[source[columns[i]] & 15];
    // Little-endian: the pixel's bytes are the value's low bytes in order.
    for (int b = 0; b < bytes; ++b) at[b] = static_cast<std::uint8_t>(colour >> (8 * b));
  }
}

void ShownFrame::MarkTiles(int y, int first, int last) {
  std::uint8_t* row = tiles_.data() + static_cast<std::size_t>(y / kTileRows) * tilesAcross_;
  for (int tile = first / kTileColumns; tile <= last / kTileColumns; ++tile) row[tile] = 1;
}

// Turns the marked tiles into window rectangles, appended to parts_, and clears each mark as it is
// read, so that the next Show starts with none. Neighbouring marked tiles in a band become one
// rectangle, and one with the same columns directly below another lengthens it. open_ and
// reaching_ hold indices, since parts_ may move its elements as it grows.
void ShownFrame::CollectParts(const WindowPixels& window) {
  // The parts that end where this band begins, and those that end where it ends.
  open_.clear();
  std::vector<std::size_t>& reaching = reaching_;
  for (int band = 0; band < tilesDown_; ++band) {
    std::uint8_t* row = tiles_.data() + static_cast<std::size_t>(band) * tilesAcross_;
    const int y0 = std::max(rowStart_[static_cast<std::size_t>(band) * kTileRows], 0);
    const int y1 = std::min(
        rowStart_[static_cast<std::size_t>(std::min((band + 1) * kTileRows, height_))],
        window.height);
    reaching.clear();
    for (int tile = 0; tile < tilesAcross_;) {
      if (row[tile] == 0) {
        ++tile;
        continue;
      }
      int end = tile;
      while (end < tilesAcross_ && row[end] != 0) row[end++] = 0;
      const int x0 = std::max(columnStart_[static_cast<std::size_t>(tile) * kTileColumns], 0);
      const int x1 = std::min(
          columnStart_[static_cast<std::size_t>(std::min(end * kTileColumns, width_))],
          window.width);
      tile = end;
      if (x0 >= x1 || y0 >= y1) continue;
      // The same columns in the band above: one rectangle for both.
      const auto above = std::find_if(open_.begin(), open_.end(), [&](std::size_t i) {
        return parts_[i].x == x0 && parts_[i].width == x1 - x0 &&
               parts_[i].y + parts_[i].height == y0;
      });
      if (above != open_.end()) {
        // Measured from the part's own top, so it may grow over many bands.
        parts_[*above].height = y1 - parts_[*above].y;
        reaching.push_back(*above);
      } else {
        reaching.push_back(parts_.size());
        parts_.push_back({x0, y0, x1 - x0, y1 - y0});
      }
    }
    // Only parts that reach the lower edge of this band can be lengthened by the next one; a part
    // that was not continued drops out here.
    std::swap(open_, reaching);
  }
}

// Picture and window pixels must match one to one and the image must lie wholly inside the window,
// because ShowRowDirectly does no clipping.
bool ShownFrame::Direct(const WindowPixels& window) const {
  return window.bytesPerPixel == 4 && image_.width == width_ && image_.height == height_ &&
         image_.x >= 0 && image_.y >= 0 && image_.x + image_.width <= window.width &&
         image_.y + image_.height <= window.height;
}

void ShownFrame::ShowRow(const std::uint8_t* now, int y, int left, int right,
                         WindowPixels& window, int& first, int& last) {
  std::uint8_t* before = shown_.data() + static_cast<std::size_t>(y) * width_;
  // Most calls for an unchanged row end here, before any search for runs.
  if (std::memcmp(now + left, before + left, right - left + 1) == 0) return;
  for (int from = NextDiffering(now, before, left, right + 1); from <= right;
       from = NextDiffering(now, before, from, right + 1)) {
    const int end = RunEnd(now, before, from, right + 1);
    ConvertRun(now, y, from, end, window);
    // The copy is brought up to date together with the window; were it left behind, the same run
    // would be converted again at every Show.
    std::memcpy(before + from, now + from, static_cast<std::size_t>(end - from + 1));
    MarkTiles(y, from, end);
    first = std::min(first, from);
    last = std::max(last, end);
    from = end + 1;
  }
}

// Does the work of ShowRow in steps of sixteen pixels. Whole steps are converted, equal pixels
// included, which rewrites those with what they already show; the tiles, first and last still
// follow the pixels that really differ.
void ShownFrame::ShowRowDirectly(const std::uint8_t* now, int y, int left, int right,
                                 WindowPixels& window, int& first, int& last) {
  std::uint8_t* before = shown_.data() + static_cast<std::size_t>(y) * width_;
  std::uint8_t* out = window.pixels +
                      static_cast<std::ptrdiff_t>(image_.y + y) * window.pitch +
                      static_cast<std::ptrdiff_t>(image_.x) * 4;
  if (std::memcmp(now + left, before + left, right - left + 1) == 0) return;
  std::uint8_t* tiles = tiles_.data() + static_cast<std::size_t>(y / kTileRows) * tilesAcross_;
  // The steps that differ one after another are converted in one go.
  int runBegin = -1, runEnd = -1;
  int firstHere = width_, lastHere = -1;
  const auto flush = [&] {
    // runEnd is one past the last pixel, and runBegin = -1 means that no run is open.
    const std::size_t count = static_cast<std::size_t>(runEnd - runBegin);
    conversion_.Convert(now + runBegin, static_cast<int>(count),
                        out + 4 * static_cast<std::ptrdiff_t>(runBegin));
    std::memcpy(before + runBegin, now + runBegin, count);
    runBegin = -1;
  };
  for (int x = left; x <= right; x += 16) {
    // Long stretches alike, as most of a row is, are passed over faster.
    while (runBegin < 0 && x + 64 <= right + 1 && SameSixtyFour(now + x, before + x)) x += 64;
    // The skipping may have ended exactly at right + 1, which would leave a step of no pixels.
    if (x > right) break;
    const int count = std::min(16, right - x + 1);
    const std::uint32_t bits = count == 16 ? DifferingSixteen(now + x, before + x)
                                           : DifferingFew(now + x, before + x, count);
    if (bits == 0) {
      if (runBegin >= 0) flush();
      continue;
    }
    // With x = 32 and bits 3 and 5 set, from is 35 and lastHere 37, while the run takes in 32 to
    // 47.
    const int from = x + std::countr_zero(bits);
    lastHere = x + 31 - std::countl_zero(bits);
    if (firstHere > from) firstHere = from;
    // Sixteen pixels reach into two tiles at most.
    tiles[from / kTileColumns] = 1;
    tiles[lastHere / kTileColumns] = 1;
    if (runBegin < 0) runBegin = x;
    runEnd = x + count;
  }
  if (runBegin >= 0) flush();
  if (lastHere < 0) return;
  first = std::min(first, firstHere);
  last = std::max(last, lastHere);
}

PixelRectangle ShownFrame::Show(const std::uint8_t* next, const PictureRectangle& part,
                                WindowPixels& window) {
  // The rows lie one after another without padding, width_ bytes apart.
  rows_.resize(static_cast<std::size_t>(height_));
  for (int y = 0; y < height_; ++y) {
    rows_[static_cast<std::size_t>(y)] = next + static_cast<std::ptrdiff_t>(y) * width_;
  }
  return Show(rows_.data(), part, window);
}

PixelRectangle ShownFrame::Show(const std::uint8_t* const* rows, const PictureRectangle& part,
                                WindowPixels& window) {
  PixelRectangle written;
  parts_.clear();
  // Renews only the conversion table. Pixels whose colour number stays the same are not converted
  // again for new colours, unless Reset came before.
  if (window.colours != conversion_.Colours()) conversion_.SetColours(window.colours);
  if (width_ == 0 || height_ == 0 || image_.width <= 0 || image_.height <= 0) return written;
  // The first Show after Reset ignores part and reports the whole visible image as a single
  // rectangle.
  if (whole_) {
    whole_ = false;
    for (int y = 0; y < height_; ++y) {
      const std::uint8_t* row = rows[y];
      std::memcpy(shown_.data() + static_cast<std::size_t>(y) * width_, row,
                  static_cast<std::size_t>(width_));
      ConvertRun(row, y, 0, width_ - 1, window);
    }
    const int x0 = std::max(image_.x, 0), y0 = std::max(image_.y, 0);
    const int x1 = std::min(image_.x + image_.width, window.width);
    const int y1 = std::min(image_.y + image_.height, window.height);
    if (x0 < x1 && y0 < y1) written = {x0, y0, x1 - x0, y1 - y0};
    if (written.width > 0) parts_.push_back(written);
    return written;
  }
  // The part's right and bottom are inclusive, hence the - 1. A change outside the part is not
  // seen now, but as shown_ keeps the old value there, a later Show whose part covers it will find
  // it.
  const int left = std::max(part.left, 0), top = std::max(part.top, 0);
  const int right = std::min(part.right, width_ - 1);
  const int bottom = std::min(part.bottom, height_ - 1);
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  const bool direct = Direct(window);
  for (int y = top; y <= bottom && left <= right; ++y) {
    // An empty range to start from: the row functions only widen it, so last stays -1 if the row
    // is unchanged.
    int first = width_, last = -1;
    if (direct) {
      ShowRowDirectly(rows[y], y, left, right, window, first, last);
    } else {
      ShowRow(rows[y], y, left, right, window, first, last);
    }
    if (last < 0) continue;
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  CollectParts(window);
  if (maxX < 0) return written;
  const int x0 = std::max(columnStart_[static_cast<std::size_t>(minX)], 0);
  const int x1 = std::min(columnStart_[static_cast<std::size_t>(maxX) + 1], window.width);
  const int y0 = std::max(rowStart_[static_cast<std::size_t>(minY)], 0);
  const int y1 = std::min(rowStart_[static_cast<std::size_t>(maxY) + 1], window.height);
  if (x0 < x1 && y0 < y1) written = {x0, y0, x1 - x0, y1 - y0};
  // Whole tiles reach past what was written; nothing beyond it is sent.
  for (PixelRectangle& each : parts_) {
    const int left = std::max(each.x, written.x), top = std::max(each.y, written.y);
    const int right = std::min(each.x + each.width, written.x + written.width);
    const int bottom = std::min(each.y + each.height, written.y + written.height);
    // Held at 0 because two negative sides would multiply to a positive area and slip past the
    // removal below.
    each = {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
  }
  std::erase_if(parts_, [](const PixelRectangle& each) { return each.width * each.height == 0; });
  return written;
}

}  // namespace gyro
