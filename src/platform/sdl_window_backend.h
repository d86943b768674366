#pragma once
// The window backend: SDL2 presents the framebuffer in a window titled "Gyrograph", scaled
// with sharp pixels and letterboxed into the window's own pixels, draws the pointer over it,
// and turns SDL's mouse, key and text events into the pointer state and the keystroke codes
// of the keyboard buffer.
//
// The program busy-polls, so everything happens inside the input queries: events are
// pumped at most every few milliseconds, and a frame whose pixels differ from the one shown
// is presented at most at the display's rate, converting only what changed. A program that
// polls while nothing changes is put to sleep in naps (woken at once by input), so that it
// uses next to no processor time.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/button_latch.h"
#include "platform/drawing_settle.h"
#include "platform/present_log.h"
#include "platform/scaled_copy.h"
#include "platform/shown_frame.h"

// The device screen, drawing the screen at the window's resolution, where this build has it;
// without it the window shows the screen enlarged.
#if __has_include("platform/device_screen.h")
#include "platform/device_screen.h"
#define GYRO_DEVICE_SCREEN 1
#endif
#include "platform/stop_signals.h"
#include "platform/x11_window_image.h"

struct SDL_Window;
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
#ifdef GYRO_DEVICE_SCREEN
  // From then on the window shows the device screen 1:1, drawn at the window's scale.
  void ConnectDevice(DeviceScreen& device) override;
  bool ShowsDeviceScreen() const override { return true; }
#endif
  bool OpenScreen(std::string& reason) override;
  void CloseScreen() override;
  bool MouseAttached() const override { return true; }
  // Throws ProgramStop{0, true} once the window has been closed, ProgramStop{128 + N, true}
  // once signal N of StopSignals has arrived, and ProgramStop{1, true} once the display's
  // connection is lost; nothing of the display is touched after that.
  void Poll() override;
  PointerSample Pointer() const override;
  bool ButtonDown(int button) override;
  void WarpPointer(int x, int y) override;
  void SetPointerShown(bool shown) override;
  void SetPalette(const Palette& palette) override;
  // The scale the screen is shown at: its width in the window over 640.
  double PresentedScale() const override;
  // Really sleeps, taking in events and presenting meanwhile; throws like Poll.
  void Sleep(int milliseconds) override;

 private:
  using Clock = std::chrono::steady_clock;

  struct PumpResult {
    bool input = false;         // events were taken in
    bool presented = false;     // a changed frame was presented
    bool framePending = false;  // a changed frame waits until it is due
    bool settling = false;      // and the program may still be drawing it
  };
  struct PointerOverlay {  // where the pointer is drawn over the presented frame
    bool drawn = false;
    int left = 0, top = 0;
    bool operator==(const PointerOverlay&) const = default;
  };

  // What is presented: the screen, or the device screen drawn at the window's scale.
  struct Picture {
    const std::uint8_t* pixels = nullptr;
    int width = kScreenWidth, height = kScreenHeight;
    double scale = 1;  // its pixels per screen pixel
    // What changed since the last present, where the picture knows; else it is compared.
    std::optional<PictureRectangle> changed;
  };

  PumpResult Pump(Clock::time_point now);
  bool TakeEvents();  // whether there were any
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void HandleText(const char* utf8);
  void MovePointerTo(int windowX, int windowY);
  PointerOverlay CurrentPointer() const;
  bool FrameDiffers();
  void Present();
  // Sends what the last Show wrote, through SDL or the shared image; answers the window
  // pixels sent.
  long long SendWritten(const PixelRectangle& written, bool throughSdl);
  // The window's pixels in memory shared with a local X server, where it can be had.
  void OpenSharedImage();
  static constexpr std::size_t kMostRectangles = 400;
  Picture CurrentPicture();
  // The window's pixels per screen pixel changed: the device screen is drawn again at it.
  void FollowWindowSize(double scale);
  static PictureRectangle ArrowBox(const PointerOverlay& pointer, double scale);
  void DrawPointer(const PointerOverlay& pointer, const Picture& picture,
                   const PictureRectangle& part);
  // Where the screen lies in the window's pixels.
  PixelRectangle ImagePlacement() const;
  void OutputSize(int& width, int& height) const;  // the window's size in pixels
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
  DeviceScreen* device_ = nullptr;
  // The rows of the picture as presented next: its own, or those of composed_ where the
  // pointer is drawn over them.
  std::vector<const std::uint8_t*> rows_;
  std::vector<std::uint8_t> composed_;
  ShownFrame shown_;                    // and as the window shows it
  X11WindowImage sharedImage_;  // the window's pixels, where not SDL's surface
  int surfaceWidth_ = 0, surfaceHeight_ = 0;  // the window's pixels, as last written
  std::vector<std::uint8_t> presented_;  // the screen's pixels as presented
  PointerOverlay presentedPointer_;
  bool closed_ = false;
  int stopCode_ = 0;  // the exit code once closed_
  bool displayLost_ = false;
  StopSignals stopSignals_;

  PointerSample pointer_;
  bool pointerShown_ = false;
  bool pointerInWindow_ = false;
  std::array<ButtonLatch, 3> buttons_{};

  Clock::time_point nextPump_{};
  Clock::time_point lastInput_{};
  Clock::time_point lastActivity_{};  // input, or a changed frame presented
  bool awaitingReaction_ = false;     // input came, and nothing it changed is shown yet
  std::uint64_t versionAtInput_ = 0;  // the screen's version when it came
  Clock::time_point lastPresent_{};
  DrawingSettle settle_;  // whether the program paused its drawing
  Clock::duration frameInterval_ = std::chrono::microseconds(16667);
  std::uint64_t comparedVersion_ = 0;  // the screen's version last compared with presented_
  bool pixelsDiffer_ = false;          // what that comparison found
  bool frameDirty_ = true;  // the window was exposed or resized: draw it afresh
  bool framePresented_ = false;
  Palette palette_ = kPaletteRgb;
  PresentLog presentLog_;
};

}  // namespace gyro
