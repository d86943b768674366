#pragma once
// The browser backend: the framebuffer is presented on the page's canvas (#screen), which
// the page scales by whole pixels, and the canvas's mouse and key events become the pointer
// state and the keystroke codes of the keyboard buffer.
//
// The program busy-polls and the browser runs everything on one thread, so the backend
// hands control back to the browser (emscripten_sleep, through Asyncify) by time: every few
// milliseconds of polling and after each presented frame, and in short naps when polling
// changes nothing. Events gathered meanwhile by the page's listeners are taken in then.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/button_latch.h"

namespace gyro {

class CanvasBackend final : public Backend {
 public:
  void Connect(const Framebuffer& screen, KeyboardBuffer& keys) override;
  bool OpenScreen(std::string& reason) override;
  void CloseScreen() override;
  bool MouseAttached() const override { return true; }
  void Poll() override;
  PointerSample Pointer() const override;
  bool ButtonDown(int button) override;
  // A page cannot move the system pointer: the program's pointer moves until the next
  // real motion.
  void WarpPointer(int x, int y) override;
  void SetPointerShown(bool shown) override;
  void SetPalette(const Palette& palette) override;
  void Sleep(int milliseconds) override;
  // The page's whole-pixel scale of the canvas, in device pixels.
  int PresentedScale() const override;

  // Run at each turn given to the browser, before it: the page's own work that must see the
  // program between two polls (its requests, keeping the recovery drawing).
  void SetTurnHook(std::function<void()> hook) { turnHook_ = std::move(hook); }

 private:
  using Clock = std::chrono::steady_clock;

  void Pump(Clock::time_point now);
  void YieldToBrowser(int milliseconds);
  void TakeEvents();
  void PresentIfDue(Clock::time_point now);
  void Present();

  const Framebuffer* screen_ = nullptr;
  KeyboardBuffer* keys_ = nullptr;
  bool open_ = false;
  std::vector<std::uint32_t> frame_;  // RGBA bytes as the canvas takes them

  PointerSample pointer_;
  bool pointerShown_ = false;
  bool pointerOnCanvas_ = false;
  std::array<ButtonLatch, 3> buttons_{};
  Palette palette_ = kPaletteRgb;

  Clock::time_point lastYield_{};
  Clock::time_point lastActivity_{};
  Clock::time_point lastPresent_{};
  std::uint64_t seenVersion_ = 0;
  std::uint64_t presentedVersion_ = 0;
  bool frameDirty_ = true;
  bool framePresented_ = false;
  std::function<void()> turnHook_;
};

}  // namespace gyro
