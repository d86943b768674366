#include "platform/sdl_window_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/pointer_arrow.h"
#include "platform/process.h"
#include "platform/scaled_copy.h"

namespace gyro {
namespace {

using namespace std::chrono_literals;

// Events are taken in at most this often while the program is busy.
constexpr auto kPumpInterval = 2ms;
// After input the program runs at full speed until it has shown what the input changed, or
// for this long when it changes nothing that shows.
constexpr auto kReactionSpell = 30ms;
// When nothing changes, the program naps and then polls for a short slice before the next
// take of events, which naps again; the longer nothing has changed, the longer the naps.
// Input ends a nap at once.
constexpr auto kIdleSlice = 100us;
constexpr auto kShortestNap = 1ms;
constexpr auto kLongestNap = 100ms;

// The pointer's colours among the palette's.
constexpr std::uint8_t kBlackIndex = 0;
constexpr std::uint8_t kWhiteIndex = 15;

// Room for a window twice the screen's size, with its title bar.
constexpr int kDoubleWidth = 2 * kScreenWidth;
constexpr int kDoubleHeight = 2 * kScreenHeight;
constexpr int kWindowFrameAllowance = 40;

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
  // SDL would present the window's pixels through an OpenGL texture, drawing the whole
  // window for every rectangle sent; X11's own framebuffer (shared memory where the server
  // allows it) sends only the rectangles. A user's SDL_FRAMEBUFFER_ACCELERATION still rules.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      driver != nullptr && std::strcmp(driver, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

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
  // The window's own pixels, written by the backend itself: a present then costs only what
  // changed, scaled, converted and sent to the display.
  if (window_ == nullptr || SDL_GetWindowSurface(window_) == nullptr) {
    reason = SDL_GetError();
    CloseScreen();
    return false;
  }
  WatchDisplayConnection();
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
  lastActivity_ = lastInput_ = now;
  presented_.assign(frame_.size(), 0);
  presentedPointer_ = PointerOverlay{};
  frameDirty_ = true;
  framePresented_ = false;
  Pump(now);
  return true;
}

void SdlWindowBackend::CloseScreen() {
  if (displayLost_) return;  // the windows went with the display
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
  window_ = nullptr;
}

void SdlWindowBackend::StopIfClosed() const {
  if (closed_) throw ProgramStop{stopCode_, true};
}

void SdlWindowBackend::Poll() {
  StopIfClosed();
  if (window_ == nullptr) return;
  Clock::time_point now = Clock::now();
  if (now < nextPump_) return;
  const PumpResult result = Pump(now);
  StopIfClosed();  // nothing of a lost display is touched again
  if (result.input) {
    nextPump_ = now + kPumpInterval;
    return;
  }
  Clock::duration nap{};
  if (result.framePending || result.presented) {
    // Nothing more can be shown before the next frame is due.
    nap = lastPresent_ + frameInterval_ - now;
  } else if (!awaitingReaction_ || now - lastInput_ >= kReactionSpell) {
    awaitingReaction_ = false;
    nap = std::clamp<Clock::duration>((now - lastActivity_) / 2, kShortestNap, kLongestNap);
  }
  if (nap <= Clock::duration::zero()) {
    nextPump_ = now + kPumpInterval;
    return;
  }
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(nap).count();
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<long long>(milliseconds, 1)));
  now = Clock::now();
  const bool woken = Pump(now).input;
  nextPump_ = now + (woken ? kPumpInterval : Clock::duration(kIdleSlice));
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
  nextPump_ = lastActivity_ + kPumpInterval;
}

SdlWindowBackend::PumpResult SdlWindowBackend::Pump(Clock::time_point now) {
  PumpResult result;
  TakeStopSignals();
  if (displayLost_) return result;
  for (ButtonLatch& button : buttons_) button.Advance();
  result.input = TakeEvents();
  if (result.input) {
    lastInput_ = lastActivity_ = now;
    awaitingReaction_ = true;
  }
  if (FrameDiffers()) {
    if (now - lastPresent_ >= frameInterval_) {
      lastPresent_ = now;
      Present();
      result.presented = true;
      lastActivity_ = now;
      awaitingReaction_ = false;
    } else {
      result.framePending = true;
    }
  }
  return result;
}

PointerSample SdlWindowBackend::Pointer() const {
  PointerSample sample = pointer_;
  sample.left = buttons_[0].Down();
  sample.middle = buttons_[1].Down();
  sample.right = buttons_[2].Down();
  return sample;
}

bool SdlWindowBackend::ButtonDown(int button) {
  if (button < 0 || button >= static_cast<int>(buttons_.size())) return false;
  return buttons_[static_cast<std::size_t>(button)].Read();
}

bool SdlWindowBackend::TakeEvents() {
  SDL_Event event;
  bool any = false;
  bool moved = false;
  while (SDL_PollEvent(&event) != 0) {
    Handle(event);
    any = true;
    moved = moved || event.type == SDL_MOUSEMOTION;
  }
  if (moved) presentLog_.Motion(Clock::now());
  return any;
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
      buttons_[static_cast<std::size_t>(button)].Change(event.type == SDL_MOUSEBUTTONDOWN);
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

void SdlWindowBackend::OutputSize(int& width, int& height) const {
  SDL_GetWindowSizeInPixels(window_, &width, &height);
}

void SdlWindowBackend::OutputScale(double& scaleX, double& scaleY) const {
  int windowWidth = 1, windowHeight = 1, outputWidth = 1, outputHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  OutputSize(outputWidth, outputHeight);
  scaleX = windowWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1.0;
  scaleY = windowHeight > 0 ? static_cast<double>(outputHeight) / windowHeight : 1.0;
}

SdlWindowBackend::Placement SdlWindowBackend::ImagePlacement() const {
  int outputWidth = kScreenWidth, outputHeight = kScreenHeight;
  OutputSize(outputWidth, outputHeight);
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
  pointer_.x = x;
  pointer_.y = y;
}

void SdlWindowBackend::WarpPointer(int x, int y) {
  if (window_ != nullptr && !displayLost_) TakeEvents();  // older motion must not undo the move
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

void SdlWindowBackend::SetPointerShown(bool shown) { pointerShown_ = shown; }

SdlWindowBackend::PointerOverlay SdlWindowBackend::CurrentPointer() const {
  PointerOverlay overlay;
  overlay.drawn = pointerShown_ && pointerInWindow_;
  if (overlay.drawn) {
    // Where the program reads it: the driver keeps the pointer on the screen.
    overlay.left = std::clamp(pointer_.x, 0, kScreenWidth - 1);
    overlay.top = std::clamp(pointer_.y, 0, kScreenHeight - 1);
  }
  return overlay;
}

bool SdlWindowBackend::FrameDiffers() {
  if (frameDirty_ || !framePresented_ || !(CurrentPointer() == presentedPointer_)) return true;
  // The program redraws what has not changed (the same text in the same place) often; only
  // a frame whose pixels differ from the one presented is worth presenting.
  if (screen_->version() != comparedVersion_) {
    comparedVersion_ = screen_->version();
    pixelsDiffer_ =
        std::memcmp(screen_->pixels().data(), presented_.data(), presented_.size()) != 0;
  }
  return pixelsDiffer_;
}

void SdlWindowBackend::SetPalette(const Palette& palette) {
  palette_ = palette;
  frameDirty_ = true;
}

int SdlWindowBackend::PresentedScale() const {
  if (window_ == nullptr) return 1;
  return std::max(1, ImagePlacement().width / kScreenWidth);
}

void SdlWindowBackend::Present() {
  const Clock::time_point begun = Clock::now();
  const Framebuffer::Pixels& pixels = screen_->pixels();
  const PointerOverlay pointer = CurrentPointer();
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  // The window's pixels are lost when it was exposed or resized: then everything is copied.
  const bool whole = !framePresented_ || frameDirty_ || surface == nullptr ||
                     surface->w != surfaceWidth_ || surface->h != surfaceHeight_;
  // The rows and columns that changed since the last present, the pointer's old and new
  // place included.
  int top = kScreenHeight, bottom = -1, left = kScreenWidth, right = -1;
  auto include = [&](int x0, int y0, int x1, int y1) {
    left = std::min(left, x0);
    top = std::min(top, y0);
    right = std::max(right, x1);
    bottom = std::max(bottom, y1);
  };
  if (whole) {
    include(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  } else {
    for (int y = 0; y < kScreenHeight; ++y) {
      const std::uint8_t* now = pixels.data() + static_cast<std::size_t>(y) * kScreenWidth;
      const std::uint8_t* before = presented_.data() + static_cast<std::size_t>(y) * kScreenWidth;
      if (std::memcmp(now, before, kScreenWidth) == 0) continue;
      int first = 0, last = kScreenWidth - 1;
      while (now[first] == before[first]) ++first;
      while (now[last] == before[last]) --last;
      include(first, y, last, y);
    }
    for (const PointerOverlay& overlay : {presentedPointer_, pointer}) {
      if (overlay.drawn) {
        include(overlay.left, overlay.top, std::min(overlay.left + kArrowWidth, kScreenWidth) - 1,
                std::min(overlay.top + kArrowHeight, kScreenHeight) - 1);
      }
    }
  }
  frameDirty_ = false;
  framePresented_ = true;
  comparedVersion_ = screen_->version();
  pixelsDiffer_ = false;
  presentedPointer_ = pointer;
  if (right < left) return;
  for (int y = top; y <= bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * kScreenWidth + left;
    const std::size_t count = static_cast<std::size_t>(right - left + 1);
    std::memcpy(presented_.data() + row, pixels.data() + row, count);
    std::memcpy(frame_.data() + row, pixels.data() + row, count);
  }
  if (pointer.drawn) DrawPointer(pointer, left, top, right, bottom);
  if (surface == nullptr) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  WindowPixels window;
  window.pixels = static_cast<std::uint8_t*>(surface->pixels);
  window.pitch = surface->pitch;
  window.bytesPerPixel = surface->format->BytesPerPixel;
  window.width = surface->w;
  window.height = surface->h;
  for (std::size_t i = 0; i < palette_.size(); ++i) {
    const std::uint32_t rgb = palette_[i];
    window.colours[i] = SDL_MapRGB(surface->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF,
                                   rgb & 0xFF);
  }
  const Placement image = ImagePlacement();
  const PixelRectangle placed{image.x, image.y, image.width, image.height};
  if (whole) {
    SDL_FillRect(surface, nullptr, window.colours[0]);  // the letterbox, black
    CopyScaled(frame_.data(), 0, 0, kScreenWidth - 1, kScreenHeight - 1, placed, window);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const Clock::time_point converted = Clock::now();
    SDL_UpdateWindowSurface(window_);
    presentLog_.Present(begun, surface->w, surface->h, converted - begun, Clock::now() - converted);
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    return;
  }
  const PixelRectangle written =
      CopyScaled(frame_.data(), left, top, right, bottom, placed, window);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (written.width > 0 && written.height > 0) {
    const Clock::time_point converted = Clock::now();
    const SDL_Rect rectangle{written.x, written.y, written.width, written.height};
    SDL_UpdateWindowSurfaceRects(window_, &rectangle, 1);
    presentLog_.Present(begun, written.width, written.height, converted - begun,
                        Clock::now() - converted);
  }
}

// The pointer over the screen's pixels, as far as it lies in the rectangle converted.
void SdlWindowBackend::DrawPointer(const PointerOverlay& pointer, int left, int top, int right,
                                   int bottom) {
  for (int row = 0; row < kArrowHeight; ++row) {
    const int y = pointer.top + row;
    if (y < top || y > bottom) continue;
    for (int column = 0; kArrow[row][column] != '\0'; ++column) {
      const int x = pointer.left + column;
      const char dot = kArrow[row][column];
      if (dot == ' ' || x < left || x > right) continue;
      frame_[static_cast<std::size_t>(y) * kScreenWidth + x] =
          dot == 'X' ? kBlackIndex : kWhiteIndex;
    }
  }
}

}  // namespace gyro
