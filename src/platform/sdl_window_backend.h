#pragma once
// The window backend: SDL2 presents the framebuffer in a window titled "Gyrograph", scaled
// with sharp pixels and letterboxed, draws the pointer over it, and turns SDL's mouse, key
// and text events into the pointer state and the keystroke codes of the keyboard buffer.
//
// The program busy-polls, so everything happens inside the input queries: events are
// pumped at most every few milliseconds, changed frames are presented at most at the
// display's rate, and a program that polls without anything changing is put to sleep in
// short naps (woken at once by input) so that it uses next to no processor time.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/stop_signals.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct _XDisplay;  // Xlib's Display

namespace gyro {

class SdlWindowBackend final : public Backend {
 public:
  SdlWindowBackend() = default;
  ~SdlWindowBackend() override;
  SdlWindowBackend(const SdlWindowBackend&) = delete;
  SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

  void Connect(const Framebuffer& screen, KeyboardBuffer& keys) override;
  bool OpenScreen(std::string& reason) override;
  void CloseScreen() override;
  bool MouseAttached() const override { return true; }
  // Throws ProgramStop{0, true} once the window has been closed, ProgramStop{128 + N, true}
  // once signal N of StopSignals has arrived, and ProgramStop{1, true} once the display's
  // connection is lost; nothing of the display is touched after that.
  void Poll() override;
  PointerSample Pointer() const override;
  void WarpPointer(int x, int y) override;
  void SetPointerShown(bool shown) override;
  void SetPalette(const Palette& palette) override;
  int PresentedScale() const override;
  // Really sleeps, taking in events and presenting meanwhile; throws like Poll.
  void Sleep(int milliseconds) override;

 private:
  using Clock = std::chrono::steady_clock;

  struct Placement {  // where the 640 x 480 image lies in the window's output, in pixels
    int x = 0, y = 0, width = kScreenWidth, height = kScreenHeight;
  };

  void Pump(Clock::time_point now);
  void TakeEvents();
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandleText(const char* utf8);
  void SetButton(int button, bool down);
  bool PressSeen(int button, Clock::time_point now) const;
  void MovePointerTo(int windowX, int windowY);
  void PresentIfDue(Clock::time_point now);
  void Present();
  Placement ImagePlacement() const;
  // Output pixels per window coordinate (they differ on high-density displays).
  void OutputScale(double& scaleX, double& scaleY) const;
  void StopIfClosed() const;
  void TakeStopSignals();
  // Xlib's last word on a lost connection: returning, it leaves the connection dead and
  // every later call on it harmless, where by default it would end the process.
  static void DisplayLost(::_XDisplay* display, void* backend);
  void WatchDisplayConnection();

  const Framebuffer* screen_ = nullptr;
  KeyboardBuffer* keys_ = nullptr;

  bool sdlUsed_ = false;       // SDL_Quit is owed at the end
  bool videoStarted_ = false;  // the video subsystem is up
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<std::uint32_t> frame_;  // the image presented, pointer included
  bool closed_ = false;
  int stopCode_ = 0;  // the exit code once closed_
  bool displayLost_ = false;
  StopSignals stopSignals_;

  PointerSample pointer_;
  bool pointerShown_ = false;
  bool pointerInWindow_ = false;
  // A quick click must not slip between two reads of the program: a release waits until
  // the press has been read often enough (or has been waiting too long).
  std::array<bool, 3> releasePending_{};
  std::array<Clock::time_point, 3> pressTime_{};
  mutable std::array<int, 3> readsSincePress_{};

  Clock::time_point lastPump_{};
  Clock::time_point lastActivity_{};
  Clock::time_point sliceStart_{};
  Clock::time_point lastPresent_{};
  Clock::duration frameInterval_ = std::chrono::microseconds(16667);
  std::uint64_t seenVersion_ = 0;
  std::uint64_t presentedVersion_ = 0;
  bool frameDirty_ = true;  // pointer moved, shown or hidden, window exposed or resized
  bool framePresented_ = false;
  Palette palette_ = kPaletteRgb;
};

}  // namespace gyro
