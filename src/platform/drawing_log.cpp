#include "platform/drawing_log.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace gyro {
namespace {

using Kind = DeviceCommandKind;

// Kinds whose pixels depend only on their own arguments, so that a later command can cover them.
bool Coverable(Kind kind) {
  switch (kind) {
    case Kind::Bar:
    case Kind::Rectangle:
    case Kind::Line:
    case Kind::Circle:
    case Kind::EllipseArc:
    case Kind::FillEllipse:
    case Kind::Pixels:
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
         a.pixels == b.pixels;
}

std::size_t KeyOf(const DeviceCommand& c) {
  std::size_t key = static_cast<std::size_t>(c.kind);
  auto mix = [&key](std::size_t v) { key ^= v + 0x9E3779B97F4A7C15ULL + (key << 6) + (key >> 2); };
  for (int v : c.number) mix(std::hash<int>{}(v));
  for (double v : c.precise) mix(std::isnan(v) ? 0 : std::hash<double>{}(v));
  mix(std::hash<std::string>{}(c.text));
  for (int v : c.pixels) mix(std::hash<int>{}(v));
  return key;
}

std::size_t BytesOf(const DeviceCommand& c) {
  return sizeof(DeviceCommand) + 48 + c.text.capacity() + c.pixels.capacity() * sizeof(int) +
         c.image.capacity();
}

}  // namespace

void DrawingLog::Restart(DeviceCommand base) {
  entries_.clear();
  lastOfKey_.clear();
  live_ = dead_ = bytes_ = 0;
  openRegions_ = 0;
  Entry entry;
  bytes_ = BytesOf(base);
  entry.command = std::move(base);
  entries_.push_back(std::move(entry));
  live_ = 1;
  barrier_ = xorSince_ = entries_.size();
}

void DrawingLog::Drop(std::size_t index) {
  Entry& entry = entries_[index];
  if (!entry.alive) return;
  entry.alive = false;
  --live_;
  ++dead_;
  bytes_ -= std::min(bytes_, BytesOf(entry.command));
  const auto found = lastOfKey_.find(entry.key);
  if (found != lastOfKey_.end() && found->second == index) lastOfKey_.erase(found);
  entry.command.text.clear();
  entry.command.text.shrink_to_fit();
  entry.command.pixels = {};
  entry.command.image = {};
}

void DrawingLog::Add(DeviceCommand command) {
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
  Entry entry;
  entry.key = KeyOf(command);
  entry.covering = Coverable(kind);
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
        // The strokes reach a little past the cell's width on either side and hang below it.
        const TextScale& s = command.textScale;
        const long long width = StrokedTextWidth(*command.font, s, command.text);
        const long long height = StrokedTextHeight(s);
        const long long spill = static_cast<long long>(std::ceil(40 * std::max(s.x, s.y))) + 2;
        entry.reach = {n[0] - spill, n[1] - spill, n[0] + width + spill, n[1] + height + spill};
      }
      break;
    default:
      entry.covering = false;
      break;
  }

  if (command.exclusiveOr && entry.covering) {
    // Drawn again in exclusive-or with only exclusive-or between: both go.
    const std::size_t from = std::max({xorSince_, barrier_, entries_.size() > 256 ? entries_.size() - 256 : 0});
    for (std::size_t i = entries_.size(); i-- > from;) {
      const Entry& other = entries_[i];
      if (other.alive && other.command.exclusiveOr && other.command.colour == command.colour &&
          other.key == entry.key && SameShape(other.command, command)) {
        Drop(i);
        return;
      }
    }
  }
  if (!command.exclusiveOr && entry.covering) {
    const auto found = lastOfKey_.find(entry.key);
    if (found != lastOfKey_.end() && found->second >= barrier_ &&
        SameShape(entries_[found->second].command, command)) {
      Drop(found->second);
    }
    if (kind == Kind::Bar) {
      const Reach& bar = entry.reach;
      for (std::size_t i = barrier_; i < entries_.size(); ++i) {
        const Entry& other = entries_[i];
        if (other.alive && other.covering && other.reach.left >= bar.left &&
            other.reach.right <= bar.right && other.reach.top >= bar.top &&
            other.reach.bottom <= bar.bottom) {
          Drop(i);
        }
      }
    }
  }

  if (kind == Kind::TakeRegion) ++openRegions_;
  if ((kind == Kind::PutBack || kind == Kind::PaintChanged) && openRegions_ > 0) --openRegions_;
  bytes_ += BytesOf(command);
  entry.command = std::move(command);
  entries_.push_back(std::move(entry));
  ++live_;
  if (entries_.back().covering) lastOfKey_[entries_.back().key] = entries_.size() - 1;
  if (!entries_.back().command.exclusiveOr) xorSince_ = entries_.size();
  if (ReadsScreen(kind)) barrier_ = entries_.size();
  if (dead_ > 1024 && dead_ > live_) Compact();
}

void DrawingLog::Compact() {
  std::vector<Entry> kept;
  kept.reserve(live_);
  std::size_t barrier = 0, xorSince = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i == barrier_) barrier = kept.size();
    if (i == xorSince_) xorSince = kept.size();
    if (entries_[i].alive) kept.push_back(std::move(entries_[i]));
  }
  if (barrier_ >= entries_.size()) barrier = kept.size();
  if (xorSince_ >= entries_.size()) xorSince = kept.size();
  entries_ = std::move(kept);
  barrier_ = barrier;
  xorSince_ = xorSince;
  dead_ = 0;
  lastOfKey_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].covering) lastOfKey_[entries_[i].key] = i;
  }
}

}  // namespace gyro
