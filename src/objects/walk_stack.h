#pragma once
// The part of a kept stack of walk frames that one walk uses: the frames it pushes above those
// it found, dropped however the walk ends. The storage outlives the walk, so a walk allocates
// only when it goes deeper than any walk before it.
#include <cstddef>
#include <vector>

#include "objects/object_context.h"

namespace gyro {

template <class Object>
class WalkStack {
 public:
  using Frame = ObjectContext::WalkFrame<Object>;
  explicit WalkStack(std::vector<Frame>& frames) : frames_(frames), base_(frames.size()) {}
  WalkStack(const WalkStack&) = delete;
  WalkStack& operator=(const WalkStack&) = delete;
  ~WalkStack() { frames_.resize(base_); }

  bool Empty() const { return frames_.size() == base_; }
  // Valid until the next Push, also one of a walk started meanwhile.
  Frame& Top() { return frames_.back(); }
  void Push(Frame frame) { frames_.push_back(frame); }
  void Pop() { frames_.pop_back(); }

 private:
  std::vector<Frame>& frames_;
  std::size_t base_;
};

}  // namespace gyro
