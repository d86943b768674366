#pragma once
// The commands drawn since the screen was last cleared, kept so that the device screen can
// draw them all again at another scale. It is kept small as it grows: a command whose every
// pixel a later one covers at any scale is dropped (the same shape drawn again by copying, a
// bar over all of it), and a shape drawn twice in exclusive-or with only exclusive-or between
// goes away. Commands that read the screen (flood fill, a region taken and put back, pixels
// drawn only on the background) keep everything before them. Past a bound the caller starts
// the log again from a picture of the screen.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/device_command.h"
#include "platform/framebuffer.h"
#include "platform/shape_index.h"

namespace gyro {

class DrawingLog {
 public:
  static constexpr std::size_t kMaxCommands = 40000;
  static constexpr std::size_t kMaxBytes = 32u << 20;

  // Starts again from this command (a clear or a picture).
  void Restart(DeviceCommand&& base);
  void Add(DeviceCommand&& command);
  // Emptied buffers of dropped commands that hold at least size elements, for the next
  // command's corners, pixels or image, so that a drag step that drops as many commands as it
  // adds allocates nothing for them.
  std::vector<ScreenPoint> SpareCorners(std::size_t size) { return spareCorners_.Take(size); }
  std::vector<int> SparePixels(std::size_t size) { return sparePixels_.Take(size); }
  std::vector<std::uint8_t> SpareImage(std::size_t size) { return spareImages_.Take(size); }
  // Whether the log went past its bound.
  bool Full() const { return live_ > kMaxCommands || bytes_ > kMaxBytes; }
  std::size_t Commands() const { return live_; }
  std::size_t Bytes() const { return bytes_; }
  // Regions taken and not yet put back: a restart then would lose what they hold.
  int OpenRegions() const { return openRegions_; }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (alive_[i]) visit(commands_[entries_[i].slot]);
    }
  }

 private:
  // The logical pixels a command's device pixels lie within at any scale.
  struct Reach {
    long long left = 0, top = 0, right = -1, bottom = -1;
  };
  // What the log looks at while it searches, in order; the command itself is in its slot.
  struct Entry {
    std::uint64_t key = 0;
    Reach reach;
    std::uint32_t slot = 0;
    // May be dropped for a later command that covers it; false once found to stay for good.
    bool covering = false;
    bool exclusiveOr = false;
    std::uint8_t colour = 0;
  };
  struct Placed {
    std::size_t index;
    Reach reach;
  };
  struct Read {
    std::size_t index;  // of the command that read
    Reach box;
  };
  static Reach TextInk(const StrokedFont& font, TextScale scale, long long left, long long top,
                       const std::string& text);
  void Drop(std::size_t index);
  // A slot for the command, a dropped command's when there is one, so that the commands of a
  // drag, which drops about as many as it adds, are written into memory the cache holds.
  std::uint32_t Store(DeviceCommand&& command);
  const DeviceCommand& CommandOf(std::size_t index) const {
    return commands_[entries_[index].slot];
  }
  void ForgetReads();
  void Compact();
  // Whether a command after index read anything of the box.
  bool ReadSince(std::size_t index, const Reach& box) const;
  // The live coverable entries smaller than kLargeSize, by the bucket of the screen their
  // reach's top left corner lies in, so that a bar looks only at those that may lie inside it.
  static constexpr int kBucketSize = 16;
  static constexpr int kBucketColumns = (kScreenWidth + kBucketSize - 1) / kBucketSize;
  static constexpr int kBucketRows = (kScreenHeight + kBucketSize - 1) / kBucketSize;
  static int BucketOf(long long x, long long y);
  void DropCoveredBy(const Reach& bar);
  // Entries this many pixels across or more are kept apart from the buckets: only a bar as
  // large can hold them, and the many small bars need not pass them.
  static constexpr long long kLargeSize = 64;
  // Entries less than this many pixels across both ways (point markers) have buckets of their
  // own: the many bars that erase markers are as small, and need not pass the texts and
  // lines around them, which they cannot hold.
  static constexpr long long kTinySize = 8;
  void Place(std::size_t index, const Reach& reach);

  // Spare buffers by the power of two below their capacity: any in the class of the power at
  // or above a size holds it, so a buffer is found in one or two looks and holds less than four
  // times the size. Kept to a bound of elements in all, the rest freed.
  template <class T>
  class Spares {
   public:
    std::vector<T> Take(std::size_t size) {
      const int wanted = ClassOf(size);
      if (wanted > 0 && wanted - 1 < kClasses && !classes_[wanted - 1].empty() &&
          classes_[wanted - 1].back().capacity() >= size) {
        return TakeFrom(wanted - 1);
      }
      if (wanted < kClasses && !classes_[wanted].empty()) return TakeFrom(wanted);
      return {};
    }
    void Keep(std::vector<T>& buffer) {
      const std::size_t capacity = buffer.capacity();
      std::vector<T> gone = std::move(buffer);
      buffer = {};
      if (capacity == 0) return;
      const int at = ClassOf(capacity + 1) - 1;
      if (at >= kClasses || held_ + capacity > kMaxHeld) return;
      gone.clear();
      classes_[at].push_back(std::move(gone));
      held_ += capacity;
    }

   private:
    static constexpr int kClasses = 12;  // up to 4,095 elements
    // Enough for a step's turnover of corners on a large figure, and little beside the log.
    static constexpr std::size_t kMaxHeld = 1u << 17;
    // The least k with 2^k >= size, or kClasses + 1 when none is kept that large.
    static int ClassOf(std::size_t size) {
      int k = 0;
      while (k <= kClasses && (std::size_t{1} << k) < size) ++k;
      return k;
    }
    std::vector<T> TakeFrom(int at) {
      std::vector<T> spare = std::move(classes_[at].back());
      classes_[at].pop_back();
      held_ -= spare.capacity();
      return spare;
    }
    std::vector<std::vector<T>> classes_[kClasses];
    std::size_t held_ = 0;  // elements, over all classes
  };

  std::vector<Entry> entries_;
  std::vector<DeviceCommand> commands_;  // by slot
  std::vector<std::uint32_t> freeSlots_;
  // Whether each entry is still drawn again, apart from the entries so that a search through
  // many of them stays in the cache.
  std::vector<std::uint8_t> alive_;
  ShapeIndex lastOfKey_;  // the last entry of a shape
  std::size_t barrier_ = 0;    // entries before this are kept (a command read everything)
  // The commands after the barrier that read part of the screen, in every bucket their box
  // meets, in the order they came.
  std::vector<std::vector<Read>> reads_ =
      std::vector<std::vector<Read>>(kBucketColumns * kBucketRows);
  // The index of the last read in each bucket (0 for none: the base is never a read), so
  // that a bucket that nothing read since an entry is passed over without reading its list.
  std::vector<std::size_t> lastReadIn_ = std::vector<std::size_t>(kBucketColumns * kBucketRows);
  std::vector<std::size_t> lastReadInRow_ = std::vector<std::size_t>(kBucketRows);
  std::size_t lastRead_ = 0;  // the last of all
  std::vector<std::vector<Placed>> buckets_ =
      std::vector<std::vector<Placed>>(kBucketColumns * kBucketRows);
  std::vector<std::vector<Placed>> tinyBuckets_ =
      std::vector<std::vector<Placed>>(kBucketColumns * kBucketRows);
  std::vector<Placed> large_;
  // Reads kept past this many start a new barrier, so that they do not grow without end.
  static constexpr std::size_t kMaxReads = 1u << 16;
  std::size_t reads_count_ = 0;
  std::size_t live_ = 0;
  std::size_t dead_ = 0;
  std::size_t bytes_ = 0;
  int openRegions_ = 0;
  Spares<ScreenPoint> spareCorners_;
  Spares<int> sparePixels_;
  Spares<std::uint8_t> spareImages_;
};

}  // namespace gyro
