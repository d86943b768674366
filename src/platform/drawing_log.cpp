#include "platform/drawing_log.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gyro {
namespace {

using Kind = DeviceCommandKind;

// Kinds whose pixels depend only on their own arguments, so that a later command can cover them.
bool Coverable(Kind kind) {
  switch (kind) {
    case Kind::Bar:
    case Kind::Rectangle:
    case Kind::Line:
    case Kind::Polyline:
    case Kind::Circle:
    case Kind::EllipseArc:
    case Kind::FillEllipse:
    case Kind::Pixels:
    case Kind::PixelBlock:
    case Kind::Text:
      return true;
    default:
      return false;
  }
}

// Kinds that read the screen: what came before them must stay as it was drawn.
bool ReadsScreen(Kind kind) {
  switch (kind) {
    case Kind::FloodFill:
    case Kind::PixelsOn:
    case Kind::RowsBetween:
    case Kind::TakeRegion:
    case Kind::PutBack:
    case Kind::PaintChanged:
      return true;
    default:
      return false;
  }
}

bool SamePrecise(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// Corners compared bit for bit: a difference that == would not see (0 and -0) only keeps a
// command that could have gone.
bool SameCorners(const std::vector<ScreenPoint>& a, const std::vector<ScreenPoint>& b) {
  static_assert(sizeof(ScreenPoint) == 2 * sizeof(int) + 2 * sizeof(double));
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(ScreenPoint)) == 0);
}

// The same pixels at every scale.
bool SameShape(const DeviceCommand& a, const DeviceCommand& b) {
  if (a.kind != b.kind) return false;
  for (int i = 0; i < 6; ++i) {
    if (a.number[i] != b.number[i]) return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (!SamePrecise(a.precise[i], b.precise[i])) return false;
  }
  return a.text == b.text && a.font == b.font && a.textScale.x == b.textScale.x &&
         a.textScale.y == b.textScale.y && a.textScale.gridFitted == b.textScale.gridFitted &&
         a.pixels == b.pixels && SameCorners(a.corners, b.corners);
}

std::uint64_t BitsOf(double v) {
  if (std::isnan(v)) return 0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// A hint for finding the same shape again: equal shapes have equal keys, and the log
// compares the shapes themselves before it drops one. A polyline is known by its length and
// a few of its corners, so that the key costs the same for a long arc as for a short one.
std::uint64_t KeyOf(const DeviceCommand& c) {
  std::uint64_t key = static_cast<std::uint64_t>(c.kind);
  auto mix = [&key](std::uint64_t v) {
    key = (key ^ v) * 0x9E3779B97F4A7C15ULL;
    key ^= key >> 29;
  };
  if (c.kind != Kind::Polyline) {  // whose numbers are never set
    for (int v : c.number) mix(static_cast<std::uint32_t>(v));
    for (double v : c.precise) mix(BitsOf(v));
  }
  if (!c.text.empty()) mix(std::hash<std::string>{}(c.text));
  for (int v : c.pixels) mix(static_cast<std::uint32_t>(v));
  const std::size_t count = c.corners.size();
  mix(count);
  for (std::size_t i : {std::size_t{0}, count / 3, 2 * count / 3, count - 1}) {
    if (i >= count) continue;
    const ScreenPoint& p = c.corners[i];
    mix(static_cast<std::uint32_t>(p.x) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.y)) << 32);
    mix(BitsOf(p.preciseX));
    mix(BitsOf(p.preciseY));
  }
  return key;
}

template <class A, class B>
bool Overlap(const A& a, const B& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Whether the segment from (x1, y1) to (x2, y2), widened by grow, meets the box: the segment
// clipped to the widened box, one side at a time.
template <class R>
bool SegmentMeets(double x1, double y1, double x2, double y2, const R& box, double grow) {
  double from = 0, to = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - (box.left - grow), (box.right + grow) - x1, y1 - (box.top - grow),
                       (box.bottom + grow) - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) from = std::max(from, t);
    else to = std::min(to, t);
    if (from > to) return false;
  }
  return true;
}

// Whether the circle's outline, widened by grow, meets the box.
template <class R>
bool RingMeets(double cx, double cy, double r, const R& box, double grow) {
  const double nearX = std::clamp<double>(cx, box.left, box.right);
  const double nearY = std::clamp<double>(cy, box.top, box.bottom);
  const double farX = std::max(std::abs(cx - box.left), std::abs(cx - box.right));
  const double farY = std::max(std::abs(cy - box.top), std::abs(cy - box.bottom));
  return std::hypot(cx - nearX, cy - nearY) <= r + grow && std::hypot(farX, farY) >= r - grow;
}

// The box of the corners' whole and held precise positions (those within 1e12), low and
// high widened to take it in; both axes side by side.
void CornersBox(const std::vector<ScreenPoint>& corners, double low[2], double high[2]) {
#if defined(__SSE2__)
  static_assert(offsetof(ScreenPoint, y) == offsetof(ScreenPoint, x) + sizeof(int));
  static_assert(offsetof(ScreenPoint, preciseY) == offsetof(ScreenPoint, preciseX) + sizeof(double));
  const __m128d sign = _mm_set1_pd(-0.0), far = _mm_set1_pd(1e12);
  __m128d lowest = _mm_loadu_pd(low), highest = _mm_loadu_pd(high);
  for (const ScreenPoint& p : corners) {
    const __m128d whole =
        _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&p.x)));
    const __m128d precise = _mm_loadu_pd(&p.preciseX);
    // Not a number, infinite or far: the whole position stands for it.
    const __m128d near = _mm_cmple_pd(_mm_andnot_pd(sign, precise), far);
    const __m128d held = _mm_or_pd(_mm_and_pd(near, precise), _mm_andnot_pd(near, whole));
    lowest = _mm_min_pd(lowest, _mm_min_pd(whole, held));
    highest = _mm_max_pd(highest, _mm_max_pd(whole, held));
  }
  _mm_storeu_pd(low, lowest);
  _mm_storeu_pd(high, highest);
#else
  for (const ScreenPoint& p : corners) {
    const double whole[2] = {static_cast<double>(p.x), static_cast<double>(p.y)};
    const double precise[2] = {p.preciseX, p.preciseY};
    for (int axis = 0; axis < 2; ++axis) {
      const double held = std::abs(precise[axis]) <= 1e12 ? precise[axis] : whole[axis];
      low[axis] = std::min(low[axis], std::min(whole[axis], held));
      high[axis] = std::max(high[axis], std::max(whole[axis], held));
    }
  }
#endif
}

}  // namespace

// Where a text's strokes lie in logical pixels, as the device draws them at any scale.
DrawingLog::Reach DrawingLog::TextInk(const StrokedFont& font, TextScale scale, long long left,
                                      long long top, const std::string& text) {
  Reach ink{left, top, left, top};
  auto take = [&ink](double x, double y) {
    ink.left = std::min(ink.left, static_cast<long long>(std::floor(x)));
    ink.right = std::max(ink.right, static_cast<long long>(std::ceil(x)));
    ink.top = std::min(ink.top, static_cast<long long>(std::floor(y)));
    ink.bottom = std::max(ink.bottom, static_cast<long long>(std::ceil(y)));
  };
  const int height = StrokedTextHeight(scale);
  long long pen = left;
  for (unsigned char c : text) {
    if (c >= font.glyphs.size()) continue;
    const int advance = CharacterWidth(font, scale, c);
    if (scale.gridFitted) {
      // Fitted inside the character's cell, with two rows below the baseline.
      take(static_cast<double>(pen), static_cast<double>(top));
      take(static_cast<double>(pen + advance), static_cast<double>(top + height + 2));
    } else {
      const Glyph& glyph = font.glyphs[c];
      for (const GlyphStroke& stroke : glyph.strokes) {
        for (auto [unitX, unitY] : stroke.points) {
          double shaped = unitY;
          if (unitY > 0) shaped = unitY * scale.descent;
          if (unitY < -kCapHeight) shaped = -kCapHeight + (unitY + kCapHeight) * scale.ascent;
          take(pen + (unitX - glyph.left) * scale.x, top + (shaped + kCapHeight) * scale.y);
        }
      }
    }
    pen += advance;
  }
  return ink;
}

namespace {

std::size_t BytesOf(const DeviceCommand& c) {
  return sizeof(DeviceCommand) + 48 + c.text.capacity() + c.pixels.capacity() * sizeof(int) +
         c.corners.capacity() * sizeof(ScreenPoint) + c.image.capacity();
}

}  // namespace

int DrawingLog::BucketOf(long long x, long long y) {
  const long long column = std::clamp<long long>(x, 0, kScreenWidth - 1) / kBucketSize;
  const long long row = std::clamp<long long>(y, 0, kScreenHeight - 1) / kBucketSize;
  return static_cast<int>(row * kBucketColumns + column);
}

void DrawingLog::Place(std::size_t index, const Reach& reach) {
  if (reach.right - reach.left >= kLargeSize || reach.bottom - reach.top >= kLargeSize) {
    large_.push_back({index, reach});
  } else if (reach.right - reach.left < kTinySize && reach.bottom - reach.top < kTinySize) {
    tinyBuckets_[BucketOf(reach.left, reach.top)].push_back({index, reach});
  } else {
    buckets_[BucketOf(reach.left, reach.top)].push_back({index, reach});
  }
}

void DrawingLog::DropCoveredBy(const Reach& bar) {
  auto sweep = [this, &bar](std::vector<Placed>& placedHere) {
    std::size_t kept = 0;
    for (const Placed& placed : placedHere) {
      // The dropped go from the list as it is passed, so that it holds what still lives.
      if (!alive_[placed.index]) continue;
      if (placed.reach.left >= bar.left && placed.reach.right <= bar.right &&
          placed.reach.top >= bar.top && placed.reach.bottom <= bar.bottom) {
        if (placed.index >= barrier_ && !ReadSince(placed.index, placed.reach)) {
          Drop(placed.index);
          continue;
        }
        // Read since, or before the barrier: reads are never forgotten but with all before
        // them, so it stays for good, and no later bar need look at it again.
        entries_[placed.index].covering = false;
        continue;
      }
      if (&placedHere[kept] != &placed) placedHere[kept] = placed;
      ++kept;
    }
    placedHere.resize(kept);
  };
  // Only a bar as large holds an entry that is not tiny.
  const bool holdsMore = bar.right - bar.left >= kTinySize || bar.bottom - bar.top >= kTinySize;
  const int first = BucketOf(bar.left, bar.top), last = BucketOf(bar.right, bar.bottom);
  for (int row = first / kBucketColumns; row <= last / kBucketColumns; ++row) {
    for (int column = first % kBucketColumns; column <= last % kBucketColumns; ++column) {
      sweep(tinyBuckets_[row * kBucketColumns + column]);
      if (holdsMore) sweep(buckets_[row * kBucketColumns + column]);
    }
  }
  // Only a bar as large holds a large entry.
  if (bar.right - bar.left >= kLargeSize || bar.bottom - bar.top >= kLargeSize) sweep(large_);
}

void DrawingLog::Restart(DeviceCommand&& base) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (alive_[i]) Drop(i);
  }
  entries_.clear();
  alive_.clear();
  ForgetReads();
  for (auto& bucket : buckets_) bucket.clear();
  for (auto& bucket : tinyBuckets_) bucket.clear();
  large_.clear();
  lastOfKey_.Clear();
  live_ = dead_ = bytes_ = 0;
  openRegions_ = 0;
  Entry entry;
  bytes_ = BytesOf(base);
  entry.slot = Store(std::move(base));
  entries_.push_back(entry);
  alive_.push_back(true);
  live_ = 1;
  barrier_ = entries_.size();
}

void DrawingLog::ForgetReads() {
  if (reads_count_ > 0) {
    for (auto& reads : reads_) reads.clear();
    std::fill(lastReadIn_.begin(), lastReadIn_.end(), 0);
    std::fill(lastReadInRow_.begin(), lastReadInRow_.end(), 0);
  }
  reads_count_ = 0;
  lastRead_ = 0;
}

bool DrawingLog::ReadSince(std::size_t index, const Reach& box) const {
  if (index < barrier_) return true;
  if (lastRead_ <= index) return false;
  const int first = BucketOf(box.left, box.top), last = BucketOf(box.right, box.bottom);
  for (int row = first / kBucketColumns; row <= last / kBucketColumns; ++row) {
    if (lastReadInRow_[row] <= index) continue;
    for (int column = first % kBucketColumns; column <= last % kBucketColumns; ++column) {
      const int bucket = row * kBucketColumns + column;
      if (lastReadIn_[bucket] <= index) continue;
      const std::vector<Read>& reads = reads_[bucket];
      for (auto read = reads.rbegin(); read != reads.rend() && read->index > index; ++read) {
        if (Overlap(read->box, box)) return true;
      }
    }
  }
  return false;
}

void DrawingLog::Drop(std::size_t index) {
  if (!alive_[index]) return;
  alive_[index] = false;
  --live_;
  ++dead_;
  const std::uint32_t slot = entries_[index].slot;
  DeviceCommand& command = commands_[slot];
  bytes_ -= std::min(bytes_, BytesOf(command));
  command.text.clear();
  command.text.shrink_to_fit();
  sparePixels_.Keep(command.pixels);
  spareCorners_.Keep(command.corners);
  spareImages_.Keep(command.image);
  freeSlots_.push_back(slot);
}

std::uint32_t DrawingLog::Store(DeviceCommand&& command) {
  if (freeSlots_.empty()) {
    commands_.push_back(std::move(command));
    return static_cast<std::uint32_t>(commands_.size() - 1);
  }
  const std::uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  commands_[slot] = std::move(command);
  return slot;
}

void DrawingLog::Add(DeviceCommand&& command) {
  const Kind kind = command.kind;
  const bool fullScreen =
      kind == Kind::Clear ||
      (kind == Kind::Bar && std::min(command.number[0], command.number[2]) <= 0 &&
       std::min(command.number[1], command.number[3]) <= 0 &&
       std::max(command.number[0], command.number[2]) >= kScreenWidth - 1 &&
       std::max(command.number[1], command.number[3]) >= kScreenHeight - 1);
  if (fullScreen && openRegions_ == 0) {
    Restart(std::move(command));
    return;
  }
  // What the entry will hold besides the command, worked out before the command moves in.
  struct {
    std::uint64_t key = 0;
    Reach reach;
    bool covering = false;
  } entry;
  entry.covering = Coverable(kind);
  // Only a shape that can be covered is ever looked up by its key.
  if (entry.covering) entry.key = KeyOf(command);
  const int* n = command.number;
  switch (kind) {
    case Kind::Line: {
      long long left = std::min(n[0], n[2]), right = std::max(n[0], n[2]);
      long long top = std::min(n[1], n[3]), bottom = std::max(n[1], n[3]);
      for (int i = 0; i < 4; ++i) {
        const double v = command.precise[i];
        if (!std::isfinite(v) || std::abs(v) > 1e12) continue;
        long long& low = i % 2 == 0 ? left : top;
        long long& high = i % 2 == 0 ? right : bottom;
        low = std::min(low, static_cast<long long>(std::floor(v)));
        high = std::max(high, static_cast<long long>(std::ceil(v)));
      }
      entry.reach = {left - 1, top - 1, right + 1, bottom + 1};
      break;
    }
    case Kind::PixelBlock:
      if (n[2] > 0 && n[3] > 0) {
        entry.reach = {std::max(n[0], 0), std::max(n[1], 0),
                       std::min(static_cast<long long>(n[0]) + n[2] - 1, kScreenWidth - 1LL),
                       std::min(static_cast<long long>(n[1]) + n[3] - 1, kScreenHeight - 1LL)};
      }
      break;
    case Kind::Polyline: {
      // The corners' box, precise positions where they are held, then widened a pixel. The
      // whole pixel positions are whole numbers, so taking them with the precise ones and
      // rounding outwards once gives the same box; no branch per corner.
      double low[2] = {kScreenWidth, kScreenHeight}, high[2] = {-1, -1};
      CornersBox(command.corners, low, high);
      entry.reach = {static_cast<long long>(std::floor(low[0])) - 1,
                     static_cast<long long>(std::floor(low[1])) - 1,
                     static_cast<long long>(std::ceil(high[0])) + 1,
                     static_cast<long long>(std::ceil(high[1])) + 1};
      break;
    }
    case Kind::Bar:
      entry.reach = {std::min<long long>(n[0], n[2]), std::min<long long>(n[1], n[3]),
                     std::max<long long>(n[0], n[2]), std::max<long long>(n[1], n[3])};
      break;
    case Kind::Rectangle:
      entry.reach = {std::min(n[0], n[2]) - 1LL, std::min(n[1], n[3]) - 1LL,
                     std::max(n[0], n[2]) + 1LL, std::max(n[1], n[3]) + 1LL};
      break;
    case Kind::Circle: {
      const double r = std::isfinite(command.precise[2]) ? command.precise[2] : n[2];
      const long long reach = static_cast<long long>(std::ceil(std::min(r, 1e12))) + 2;
      entry.reach = {n[0] - reach, n[1] - reach, n[0] + reach, n[1] + reach};
      break;
    }
    case Kind::EllipseArc:
      entry.reach = {n[0] - n[4] - 2LL, n[1] - n[5] - 2LL, n[0] + n[4] + 2LL, n[1] + n[5] + 2LL};
      break;
    case Kind::FillEllipse:
      entry.reach = {n[0] - n[2] - 2LL, n[1] - n[3] - 2LL, n[0] + n[2] + 2LL, n[1] + n[3] + 2LL};
      break;
    case Kind::Pixels:
      if (!command.pixels.empty()) {
        entry.reach = {kScreenWidth, kScreenHeight, -1LL, -1LL};
        for (int p : command.pixels) {
          entry.reach.left = std::min<long long>(entry.reach.left, p % kScreenWidth);
          entry.reach.right = std::max<long long>(entry.reach.right, p % kScreenWidth);
          entry.reach.top = std::min<long long>(entry.reach.top, p / kScreenWidth);
          entry.reach.bottom = std::max<long long>(entry.reach.bottom, p / kScreenWidth);
        }
      }
      break;
    case Kind::Text:
      if (command.font != nullptr) {
        const Reach ink = TextInk(*command.font, command.textScale, n[0], n[1], command.text);
        entry.reach = {ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1};
      }
      break;
    default:
      entry.covering = false;
      break;
  }

  // Whether a command's pixels may meet the box, told more closely for lines and circles,
  // whose boxes are large and mostly empty.
  auto meets = [](const DeviceCommand& c, const Reach& reach, const Reach& box) {
    if (!Overlap(reach, box)) return false;
    auto held = [](double precise, int number) {
      return std::isfinite(precise) && std::abs(precise) < 1e12 ? precise : number;
    };
    if (c.kind == Kind::Line) {
      return SegmentMeets(held(c.precise[0], c.number[0]), held(c.precise[1], c.number[1]),
                          held(c.precise[2], c.number[2]), held(c.precise[3], c.number[3]), box,
                          2.0);
    }
    if (c.kind == Kind::Polyline) {
      for (std::size_t i = 0; i + 1 < c.corners.size(); ++i) {
        const ScreenPoint& a = c.corners[i];
        const ScreenPoint& b = c.corners[i + 1];
        if (SegmentMeets(held(a.preciseX, a.x), held(a.preciseY, a.y), held(b.preciseX, b.x),
                         held(b.preciseY, b.y), box, 2.0)) {
          return true;
        }
      }
      return false;
    }
    if (c.kind == Kind::Circle) {
      const double r = std::isfinite(c.precise[2]) ? c.precise[2] : c.number[2];
      const double cx = std::isfinite(c.precise[2]) ? c.precise[0] : c.number[0];
      const double cy = std::isfinite(c.precise[2]) ? c.precise[1] : c.number[1];
      return RingMeets(cx, cy, r, box, 2.0);
    }
    return true;
  };

  if (command.exclusiveOr && entry.covering) {
    // Drawn again in exclusive-or, with nothing between that touches it: both go.
    const std::size_t from = std::max(barrier_, entries_.size() > 512 ? entries_.size() - 512 : 0);
    for (std::size_t i = entries_.size(); i-- > from;) {
      const Entry& other = entries_[i];
      if (!alive_[i]) continue;
      if (other.exclusiveOr && other.colour == command.colour && other.key == entry.key &&
          SameShape(CommandOf(i), command)) {
        if (!ReadSince(i, entry.reach)) {
          Drop(i);
          return;
        }
        break;
      }
      if (!other.exclusiveOr && meets(command, entry.reach, other.reach)) break;
    }
  }
  if (!command.exclusiveOr && entry.covering) {
    const std::size_t found = lastOfKey_.Find(entry.key);
    if (found != ShapeIndex::kNone && alive_[found] &&
        SameShape(CommandOf(found), command) && !ReadSince(found, entries_[found].reach)) {
      Drop(found);
    }
    if (kind == Kind::Bar) DropCoveredBy(entry.reach);
  }

  if (kind == Kind::TakeRegion) ++openRegions_;
  if ((kind == Kind::PutBack || kind == Kind::PaintChanged) && openRegions_ > 0) --openRegions_;
  bytes_ += BytesOf(command);
  const bool exclusiveOr = command.exclusiveOr;
  const std::uint8_t colour = command.colour;
  entries_.push_back({entry.key, entry.reach, Store(std::move(command)), entry.covering,
                      exclusiveOr, colour});
  alive_.push_back(true);
  ++live_;
  if (entries_.back().covering) {
    lastOfKey_.Set(entries_.back().key, entries_.size() - 1);
    const Reach& reach = entries_.back().reach;
    Place(entries_.size() - 1, reach);
  }
  if (ReadsScreen(kind)) {
    const DeviceCommand& c = CommandOf(entries_.size() - 1);
    Reach read;
    switch (kind) {
      case Kind::TakeRegion:
        read = {c.number[0], c.number[1], c.number[2], c.number[3]};
        break;
      case Kind::RowsBetween:
        read = {c.number[1], c.number[0], c.number[2], c.number[0]};
        break;
      case Kind::PutBack:
      case Kind::PaintChanged:
        read = {c.number[0], c.number[1], c.number[2], c.number[3]};
        break;
      case Kind::PixelsOn:
        read = {kScreenWidth, kScreenHeight, -1LL, -1LL};
        for (int p : c.pixels) {
          read.left = std::min<long long>(read.left, p % kScreenWidth);
          read.right = std::max<long long>(read.right, p % kScreenWidth);
          read.top = std::min<long long>(read.top, p / kScreenWidth);
          read.bottom = std::max<long long>(read.bottom, p / kScreenWidth);
        }
        break;
      default:  // a flood fill may read anything
        barrier_ = entries_.size();
        ForgetReads();
        break;
    }
    if (kind != Kind::FloodFill && read.left <= read.right && read.top <= read.bottom) {
      const int first = BucketOf(read.left, read.top), last = BucketOf(read.right, read.bottom);
      for (int row = first / kBucketColumns; row <= last / kBucketColumns; ++row) {
        for (int column = first % kBucketColumns; column <= last % kBucketColumns; ++column) {
          const int bucket = row * kBucketColumns + column;
          reads_[bucket].push_back({entries_.size() - 1, read});
          lastReadIn_[bucket] = entries_.size() - 1;
          lastReadInRow_[row] = entries_.size() - 1;
          ++reads_count_;
        }
      }
      lastRead_ = entries_.size() - 1;
    }
    if (reads_count_ > kMaxReads) {
      // Too many reads to keep: from here on everything before counts as read.
      barrier_ = entries_.size();
      ForgetReads();
    }
  }
  if (dead_ > 4096 && dead_ > 3 * live_) Compact();
}

void DrawingLog::Compact() {
  std::vector<Entry> kept;
  kept.reserve(live_);
  std::vector<std::size_t> moved(entries_.size() + 1);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    moved[i] = kept.size();
    if (alive_[i]) kept.push_back(entries_[i]);
  }
  moved[entries_.size()] = kept.size();
  entries_ = std::move(kept);
  alive_.assign(entries_.size(), true);
  barrier_ = moved[std::min(barrier_, moved.size() - 1)];
  // A read command is never dropped, so it keeps its place among the kept.
  for (auto& reads : reads_) {
    for (Read& read : reads) read.index = moved[read.index];
  }
  for (std::size_t& index : lastReadIn_) index = moved[index];
  for (std::size_t& index : lastReadInRow_) index = moved[index];
  lastRead_ = moved[lastRead_];
  dead_ = 0;
  lastOfKey_.Clear();
  for (auto& bucket : buckets_) bucket.clear();
  for (auto& bucket : tinyBuckets_) bucket.clear();
  large_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].covering) continue;
    lastOfKey_.Set(entries_[i].key, i);
    Place(i, entries_[i].reach);
  }
}

}  // namespace gyro
