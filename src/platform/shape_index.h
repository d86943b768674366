#pragma once
// The drawing log's last entry of each shape, by the shape's key: open addressing in one
// array, so that the log's lookups and updates, several per drawing call, allocate nothing.
// An entry found may since have been dropped or may be another shape with the same key: the
// log checks what it finds, so nothing is ever erased here.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gyro {

class ShapeIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t Find(std::uint64_t key) const {
    if (slots_.empty()) return kNone;
    for (std::size_t at = Home(key);; at = (at + 1) & (slots_.size() - 1)) {
      const Slot& slot = slots_[at];
      if (slot.index == kNone) return kNone;
      if (slot.key == key) return slot.index;
    }
  }

  void Set(std::uint64_t key, std::size_t index) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    for (std::size_t at = Home(key);; at = (at + 1) & (slots_.size() - 1)) {
      Slot& slot = slots_[at];
      if (slot.index == kNone) {
        slot = {key, index};
        ++used_;
        return;
      }
      if (slot.key == key) {
        slot.index = index;
        return;
      }
    }
  }

  void Clear() {
    slots_.assign(slots_.size(), Slot{});
    used_ = 0;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::size_t index = kNone;
  };

  std::size_t Home(std::uint64_t key) const {
    // The keys are hashes already; the high bits mixed in keep a poor low half from crowding.
    return static_cast<std::size_t>(key ^ (key >> 29) ^ (key >> 47)) & (slots_.size() - 1);
  }

  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    used_ = 0;
    for (const Slot& slot : old) {
      if (slot.index != kNone) Set(slot.key, slot.index);
    }
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace gyro
