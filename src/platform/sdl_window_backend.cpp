#include "platform/sdl_window_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/process.h"

namespace gyro {
namespace {

using namespace std::chrono_literals;

// Events are taken in at most this often while the program is busy.
constexpr auto kPumpInterval = 5ms;
// After input or drawing the program runs at full speed for a while, so that it reacts at
// once; after that, polling without change runs in slices with naps in between.
constexpr auto kActiveSpell = 30ms;
constexpr auto kIdleSlice = 100us;
constexpr int kIdleNapMilliseconds = 10;

// A press stays visible for this many reads of the pointer, unless the program reads
// nothing for so long that the click would be stale.
constexpr int kShortestPressReads = 100;
constexpr auto kLongestHeldRelease = 500ms;

// Room for a window twice the screen's size, with its title bar.
constexpr int kDoubleWidth = 2 * kScreenWidth;
constexpr int kDoubleHeight = 2 * kScreenHeight;
constexpr int kWindowFrameAllowance = 40;

// The pointer: 'X' black, '.' white, the hot spot at the top left.
constexpr int kArrowHeight = 19;
constexpr const char* kArrow[kArrowHeight] = {
    "X",           "XX",          "X.X",         "X..X",        "X...X",
    "X....X",      "X.....X",     "X......X",    "X.......X",   "X........X",
    "X.........X", "X......XXXXX", "X...X..X",   "X..XX..X",    "X.X  X..X",
    "XX   X..X",   "X     X..X",  "      X..X",  "       XX",
};

// Video drivers that show no window; SDL would fall back to them quietly when no display is
// reachable.
bool ShowsNoWindow(const char* driver) {
  for (const char* name : {"offscreen", "dummy", "evdev"}) {
    if (driver != nullptr && std::strcmp(driver, name) == 0) return true;
  }
  return false;
}

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Starts SDL's video on the first of its drivers, in its own order, that can show a window.
// Wayland is passed over unless a Wayland display is named: without one its probe prints
// an error of its own before the program's message. A driver the user names is used as is.
bool StartVideo(std::string& reason) {
  if (Named("SDL_VIDEODRIVER")) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    reason = SDL_GetError();
    return false;
  }
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || ShowsNoWindow(driver)) continue;
    if (std::strcmp(driver, "wayland") == 0 && !Named("WAYLAND_DISPLAY")) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  reason = "no display to open a window on";
  return false;
}

// The PC scan code of a key without a character, or 0 for other keys.
std::uint8_t ScanCode(SDL_Keycode key, Uint16 modifiers) {
  switch (key) {
    case SDLK_F1: return 0x3B;
    case SDLK_F2: return 0x3C;
    case SDLK_F3: return 0x3D;
    case SDLK_F4: return 0x3E;
    case SDLK_F5: return 0x3F;
    case SDLK_F6: return 0x40;
    case SDLK_F7: return 0x41;
    case SDLK_F8: return 0x42;
    case SDLK_F9: return 0x43;
    case SDLK_F10: return 0x44;
    case SDLK_F11: return 0x85;
    case SDLK_F12: return 0x86;
    case SDLK_UP: return 0x48;
    case SDLK_DOWN: return 0x50;
    case SDLK_LEFT: return 0x4B;
    case SDLK_RIGHT: return 0x4D;
    case SDLK_HOME: return 0x47;
    case SDLK_END: return 0x4F;
    case SDLK_PAGEUP: return 0x49;
    case SDLK_PAGEDOWN: return 0x51;
    case SDLK_INSERT: return 0x52;
    case SDLK_DELETE: return 0x53;
    default: break;
  }
  // Without Num Lock the keypad moves; with it, its digits arrive as text.
  if ((modifiers & KMOD_NUM) != 0) return 0;
  switch (key) {
    case SDLK_KP_8: return 0x48;
    case SDLK_KP_2: return 0x50;
    case SDLK_KP_4: return 0x4B;
    case SDLK_KP_6: return 0x4D;
    case SDLK_KP_7: return 0x47;
    case SDLK_KP_1: return 0x4F;
    case SDLK_KP_9: return 0x49;
    case SDLK_KP_3: return 0x51;
    case SDLK_KP_0: return 0x52;
    case SDLK_KP_PERIOD: return 0x53;
    default: return 0;
  }
}

// Keys whose character SDL sends as a key event only (it sends no text for control
// characters).
std::uint8_t ControlCharacter(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: return 0;
  }
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z (the last as Ctrl+Y: both redo); Alt held too is another
// chord. SDL sends no text for them.
std::uint8_t ChordCharacter(SDL_Keycode key, Uint16 modifiers) {
  if ((modifiers & KMOD_CTRL) == 0 || (modifiers & KMOD_ALT) != 0) return 0;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  if (key == SDLK_z) return shift ? kControlY : kControlZ;
  if (key == SDLK_y && !shift) return kControlY;
  return 0;
}

}  // namespace

SdlWindowBackend::~SdlWindowBackend() {
  CloseScreen();
  if (sdlUsed_ && !displayLost_) SDL_Quit();
}

void SdlWindowBackend::DisplayLost(::_XDisplay*, void* backend) {
  auto* self = static_cast<SdlWindowBackend*>(backend);
  self->displayLost_ = true;
  self->closed_ = true;
  self->stopCode_ = 1;
}

void SdlWindowBackend::WatchDisplayConnection() {
#if defined(GYRO_WATCH_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    // Xlib's own handler ends the process before the exit handler is reached.
    XSetIOErrorHandler([](::Display*) { return 0; });
    XSetIOErrorExitHandler(info.info.x11.display, &SdlWindowBackend::DisplayLost, this);
  }
#endif
}

void SdlWindowBackend::TakeStopSignals() {
  if (const std::optional<int> signal = stopSignals_.Take()) {
    closed_ = true;
    stopCode_ = 128 + *signal;
  }
}

void SdlWindowBackend::Connect(const Framebuffer& screen, KeyboardBuffer& keys) {
  screen_ = &screen;
  keys_ = &keys;
}

bool SdlWindowBackend::OpenScreen(std::string& reason) {
  if (window_ != nullptr) return true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The stop signals are the program's own (StopSignals), not turned into SDL's quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdlUsed_ = true;
  if (!StartVideo(reason)) return false;
  videoStarted_ = true;

  int width = kScreenWidth;
  int height = kScreenHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= kDoubleWidth &&
      usable.h >= kDoubleHeight + kWindowFrameAllowance) {
    width = kDoubleWidth;
    height = kDoubleHeight;
  }
  window_ = SDL_CreateWindow("Gyrograph", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (window_ != nullptr) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ != nullptr) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
  }
  if (texture_ == nullptr) {
    reason = SDL_GetError();
    CloseScreen();
    return false;
  }
  WatchDisplayConnection();
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_SetWindowMinimumSize(window_, kScreenWidth / 2, kScreenHeight / 2);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();

  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 &&
      mode.refresh_rate > 0) {
    frameInterval_ = std::chrono::duration_cast<Clock::duration>(1s) / mode.refresh_rate;
  }
  frame_.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  pointerInWindow_ = SDL_GetMouseFocus() == window_;
  if (pointerInWindow_) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    MovePointerTo(x, y);
  }
  Clock::time_point now = Clock::now();
  lastActivity_ = sliceStart_ = now;
  frameDirty_ = true;
  framePresented_ = false;
  Pump(now);
  return true;
}

void SdlWindowBackend::CloseScreen() {
  if (displayLost_) return;  // the windows went with the display
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

void SdlWindowBackend::StopIfClosed() const {
  if (closed_) throw ProgramStop{stopCode_, true};
}

void SdlWindowBackend::Poll() {
  StopIfClosed();
  if (window_ == nullptr) return;
  Clock::time_point now = Clock::now();
  if (screen_->version() != seenVersion_) {
    seenVersion_ = screen_->version();
    lastActivity_ = now;
  }
  if (now - lastPump_ >= kPumpInterval) {
    Pump(now);
  } else if (now - lastActivity_ > kActiveSpell && now - sliceStart_ > kIdleSlice) {
    // Only polling and nothing changing: nap until input arrives or the nap is over.
    SDL_WaitEventTimeout(nullptr, kIdleNapMilliseconds);
    now = Clock::now();
    Pump(now);
    sliceStart_ = now;
  }
  StopIfClosed();
}

void SdlWindowBackend::Sleep(int milliseconds) {
  Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
  if (window_ == nullptr) {
    std::this_thread::sleep_until(end);
    return;
  }
  for (;;) {
    Clock::time_point now = Clock::now();
    Pump(now);
    StopIfClosed();
    if (now >= end) break;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp<long long>(left, 1, 5)));
  }
  lastActivity_ = Clock::now();
}

void SdlWindowBackend::Pump(Clock::time_point now) {
  TakeStopSignals();
  if (displayLost_) return;
  for (int button = 0; button < 3; ++button) {
    if (releasePending_[button] && PressSeen(button, now)) {
      SetButton(button, false);
      releasePending_[button] = false;
    }
  }
  TakeEvents();
  PresentIfDue(now);
  // Counted from the end, so that presenting does not eat the program's time between pumps.
  lastPump_ = Clock::now();
}

bool SdlWindowBackend::PressSeen(int button, Clock::time_point now) const {
  return readsSincePress_[button] >= kShortestPressReads ||
         now - pressTime_[button] >= kLongestHeldRelease;
}

PointerSample SdlWindowBackend::Pointer() const {
  if (pointer_.left) ++readsSincePress_[0];
  if (pointer_.middle) ++readsSincePress_[1];
  if (pointer_.right) ++readsSincePress_[2];
  return pointer_;
}

void SdlWindowBackend::TakeEvents() {
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event) != 0) {
    Handle(event);
    any = true;
  }
  if (any) lastActivity_ = Clock::now();
}

void SdlWindowBackend::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        case SDL_WINDOWEVENT_ENTER: pointerInWindow_ = true; frameDirty_ = true; break;
        case SDL_WINDOWEVENT_LEAVE: pointerInWindow_ = false; frameDirty_ = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED: frameDirty_ = true; break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION: {
      MovePointerTo(event.motion.x, event.motion.y);
      int width = 0, height = 0;
      SDL_GetWindowSize(window_, &width, &height);
      if (event.motion.x >= 0 && event.motion.y >= 0 && event.motion.x < width &&
          event.motion.y < height) {
        pointerInWindow_ = true;
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                   : event.button.button == SDL_BUTTON_MIDDLE ? 1
                   : event.button.button == SDL_BUTTON_RIGHT  ? 2
                                                              : -1;
      if (button < 0) break;
      MovePointerTo(event.button.x, event.button.y);
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down) {
        SetButton(button, true);
        pressTime_[button] = Clock::now();
        readsSincePress_[button] = 0;
        releasePending_[button] = false;
      } else if (PressSeen(button, Clock::now())) {
        SetButton(button, false);
      } else {
        releasePending_[button] = true;
      }
      break;
    }
    case SDL_KEYDOWN:
      HandleKey(event);
      break;
    case SDL_TEXTINPUT:
      HandleText(event.text.text);
      break;
    default:
      break;
  }
}

void SdlWindowBackend::HandleKey(const SDL_Event& event) {
  if (keys_ == nullptr) return;
  SDL_Keycode key = event.key.keysym.sym;
  if (std::uint8_t chord = ChordCharacter(key, event.key.keysym.mod); chord != 0) {
    keys_->Push(chord);
  } else if (std::uint8_t character = ControlCharacter(key); character != 0) {
    keys_->Push(character);
  } else if (std::uint8_t scanCode = ScanCode(key, event.key.keysym.mod); scanCode != 0) {
    keys_->PushScanCode(scanCode);
  }
}

void SdlWindowBackend::HandleText(const char* utf8) {
  if (keys_ == nullptr) return;
  // The program's texts are code page 437; characters outside plain ASCII have no place
  // in its names and numbers and are left out rather than turned into other characters.
  for (const char* c = utf8; *c != '\0'; ++c) {
    auto byte = static_cast<unsigned char>(*c);
    if (byte >= 32 && byte < 127) keys_->Push(byte);
  }
}

void SdlWindowBackend::SetButton(int button, bool down) {
  if (button == 0) pointer_.left = down;
  if (button == 1) pointer_.middle = down;
  if (button == 2) pointer_.right = down;
}

void SdlWindowBackend::OutputScale(double& scaleX, double& scaleY) const {
  int windowWidth = 1, windowHeight = 1, outputWidth = 1, outputHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  scaleX = windowWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1.0;
  scaleY = windowHeight > 0 ? static_cast<double>(outputHeight) / windowHeight : 1.0;
}

SdlWindowBackend::Placement SdlWindowBackend::ImagePlacement() const {
  int outputWidth = kScreenWidth, outputHeight = kScreenHeight;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  double scale = std::min(static_cast<double>(outputWidth) / kScreenWidth,
                          static_cast<double>(outputHeight) / kScreenHeight);
  Placement placement;
  placement.width = std::max(1, static_cast<int>(std::lround(kScreenWidth * scale)));
  placement.height = std::max(1, static_cast<int>(std::lround(kScreenHeight * scale)));
  placement.x = (outputWidth - placement.width) / 2;
  placement.y = (outputHeight - placement.height) / 2;
  return placement;
}

void SdlWindowBackend::MovePointerTo(int windowX, int windowY) {
  if (window_ == nullptr) return;
  double scaleX = 1, scaleY = 1;
  OutputScale(scaleX, scaleY);
  Placement image = ImagePlacement();
  int x = static_cast<int>(
      std::floor((windowX * scaleX - image.x) * kScreenWidth / static_cast<double>(image.width)));
  int y = static_cast<int>(std::floor((windowY * scaleY - image.y) * kScreenHeight /
                                      static_cast<double>(image.height)));
  if (pointerShown_ && (x != pointer_.x || y != pointer_.y)) frameDirty_ = true;
  pointer_.x = x;
  pointer_.y = y;
}

void SdlWindowBackend::WarpPointer(int x, int y) {
  if (window_ != nullptr && !displayLost_) TakeEvents();  // older motion must not undo the move
  if (pointerShown_ && (x != pointer_.x || y != pointer_.y)) frameDirty_ = true;
  pointer_.x = x;
  pointer_.y = y;
  if (window_ == nullptr || displayLost_) return;
  // Move the real pointer only while it is ours, not while the user works elsewhere.
  Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS)) == 0) return;
  double scaleX = 1, scaleY = 1;
  OutputScale(scaleX, scaleY);
  Placement image = ImagePlacement();
  double outputX = image.x + (x + 0.5) * image.width / kScreenWidth;
  double outputY = image.y + (y + 0.5) * image.height / kScreenHeight;
  SDL_WarpMouseInWindow(window_, static_cast<int>(outputX / scaleX),
                        static_cast<int>(outputY / scaleY));
}

void SdlWindowBackend::SetPointerShown(bool shown) {
  if (shown != pointerShown_) frameDirty_ = true;
  pointerShown_ = shown;
}

void SdlWindowBackend::PresentIfDue(Clock::time_point now) {
  bool changed = frameDirty_ || !framePresented_ || screen_->version() != presentedVersion_;
  if (!changed || now - lastPresent_ < frameInterval_) return;
  lastPresent_ = now;
  Present();
}

void SdlWindowBackend::SetPalette(const Palette& palette) {
  palette_ = palette;
  frameDirty_ = true;
}

int SdlWindowBackend::PresentedScale() const {
  if (renderer_ == nullptr) return 1;
  return std::max(1, ImagePlacement().width / kScreenWidth);
}

void SdlWindowBackend::Present() {
  frameDirty_ = false;
  framePresented_ = true;
  presentedVersion_ = screen_->version();
  const Framebuffer::Pixels& pixels = screen_->pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    frame_[i] = 0xFF000000u | palette_[pixels[i] & 15];
  }
  if (pointerShown_ && pointerInWindow_) {
    // Where the program reads it: the driver keeps the pointer on the screen.
    int left = std::clamp(pointer_.x, 0, kScreenWidth - 1);
    int top = std::clamp(pointer_.y, 0, kScreenHeight - 1);
    for (int row = 0; row < kArrowHeight; ++row) {
      int y = top + row;
      for (int column = 0; kArrow[row][column] != '\0'; ++column) {
        int x = left + column;
        char dot = kArrow[row][column];
        if (dot == ' ' || x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) continue;
        frame_[static_cast<std::size_t>(y) * kScreenWidth + x] =
            dot == 'X' ? 0xFF000000u : 0xFFFFFFFFu;
      }
    }
  }
  SDL_UpdateTexture(texture_, nullptr, frame_.data(), kScreenWidth * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Placement image = ImagePlacement();
  SDL_Rect target{image.x, image.y, image.width, image.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

}  // namespace gyro
