#pragma once
// A screen-only backend and pixel helpers for the tests of the graphics services.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"

namespace gyro {

class ScreenOnlyBackend : public Backend {
 public:
  void Connect(const Framebuffer&, KeyboardBuffer&) override {}
  bool OpenScreen(std::string& reason) override {
    if (!failureReason.empty()) reason = failureReason;
    open = failureReason.empty();
    return open;
  }
  void CloseScreen() override { open = false; }
  bool MouseAttached() const override { return false; }
  void Poll() override {}
  PointerSample Pointer() const override { return {}; }
  void WarpPointer(int, int) override {}
  void SetPointerShown(bool) override {}
  void Sleep(int) override {}

  std::string failureReason;  // when set, no screen can be opened
  bool open = false;
};

using PixelSet = std::set<std::pair<int, int>>;

inline PixelSet PixelsOfColour(const Framebuffer& screen, int colour) {
  PixelSet pixels;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.Get(x, y) == colour) pixels.insert({x, y});
    }
  }
  return pixels;
}

// The smallest rectangle around the pixels that differ from the colour.
struct InkBox {
  int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
};

inline InkBox InkOf(const Framebuffer& screen, int background) {
  InkBox box;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.Get(x, y) == background) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// A started Graphics on a black screen.
struct GraphicsFixture {
  GraphicsFixture() : graphics(screen, backend) { graphics.Start(); }
  Framebuffer screen;
  ScreenOnlyBackend backend;
  Graphics graphics;
};

}  // namespace gyro
