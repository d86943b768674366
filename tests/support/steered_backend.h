#pragma once
// A backend the tests steer directly: the pointer (or pointer samples queued one per poll),
// whether a driver is there, and a record of what reached the backend.
#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace gyro {

class SteeredBackend : public Backend {
 public:
  void Connect(const Framebuffer&, KeyboardBuffer&) override {}
  bool OpenScreen(std::string&) override { return true; }
  void CloseScreen() override {}
  bool MouseAttached() const override { return attached; }
  void Poll() override {
    ++polls;
    if (!queued.empty()) {
      pointer = queued.front();
      queued.pop_front();
    }
  }
  PointerSample Pointer() const override { return pointer; }
  void WarpPointer(int x, int y) override {
    ++warps;
    pointer.x = x;
    pointer.y = y;
  }
  void SetPointerShown(bool isShown) override {
    ++visibilityCalls;
    if (!isShown) ++hides;
    shown = isShown;
    shownLog.push_back(isShown);
  }
  void Sleep(int) override {}

  bool attached = true;
  PointerSample pointer;
  std::deque<PointerSample> queued;  // each poll takes the next one
  int polls = 0;
  int warps = 0;
  int visibilityCalls = 0;
  long hides = 0;  // every drawing hides the pointer once
  bool shown = false;
  std::vector<bool> shownLog;  // every visibility the driver reported, in order
};

}  // namespace gyro
