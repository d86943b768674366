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
#include "platform/window_scale.h"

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

// After input, a frame that shows only the pointer moved waits this long for what the
// program draws in answer, so that both are shown in one frame.
constexpr auto kReactionWait = 8ms;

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

void SdlWindowBackend::OpenSharedImage() {
#if defined(GYRO_WATCH_X11) && defined(SDL_VIDEO_DRIVER_X11)
  if (Named("SDL_FRAMEBUFFER_ACCELERATION")) return;  // the user's choice of SDL's way rules
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    // The server's word that it has copied the parts sent comes as an X event of its own.
    if (sharedImage_.Open(info.info.x11.display, info.info.x11.window)) {
      SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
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

  double scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) scale = OpeningScale(usable.w, usable.h);
  const int width = static_cast<int>(std::lround(kScreenWidth * scale));
  const int height = static_cast<int>(std::lround(kScreenHeight * scale));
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
  OpenSharedImage();
  FollowWindowSize(scale);
  SDL_SetWindowMinimumSize(window_, kScreenWidth / 2, kScreenHeight / 2);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();

  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 &&
      mode.refresh_rate > 0) {
    frameInterval_ = std::chrono::duration_cast<Clock::duration>(1s) / mode.refresh_rate;
  }
  pointerInWindow_ = SDL_GetMouseFocus() == window_;
  if (pointerInWindow_) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    MovePointerTo(x, y);
  }
  Clock::time_point now = Clock::now();
  lastActivity_ = lastInput_ = now;
  presented_.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  presentedPointer_ = PointerOverlay{};
  frameDirty_ = true;
  framePresented_ = false;
  Pump(now);
  return true;
}

void SdlWindowBackend::CloseScreen() {
  sharedImage_.Close(displayLost_);
  if (displayLost_) return;  // the windows went with the display
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  // The video subsystem stays until the process ends: SDL 2.26 can send a wake-up to the
  // window just destroyed, and on closing its X11 connections Xlib's default handler answers
  // the failed request by ending a cleanly quit program with 1. The display frees it all.
  window_ = nullptr;
}

void SdlWindowBackend::StopIfClosed() const {
  if (closed_) throw ProgramStop{stopCode_, true};
}

void SdlWindowBackend::Poll() {
  StopIfClosed();
  if (window_ == nullptr) return;
  Clock::time_point now = Clock::now();
  settle_.See(now, screen_->version());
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
    // A frame held for the drawing to pause is looked at again as soon as it may have.
    nextPump_ = now + (result.settling ? DrawingSettle::kQuiet : kPumpInterval);
    return;
  }
  // The server copies the parts last sent while the program naps anyway: waiting for it here
  // spares the next present the wait.
  sharedImage_.AwaitDisplay();
  nap -= Clock::now() - now;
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
    sharedImage_.AwaitDisplay();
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
    versionAtInput_ = screen_->version();
  }
  settle_.See(now, screen_->version());
  if (FrameDiffers()) {
    const bool awaitingDrawing = awaitingReaction_ && screen_->version() == versionAtInput_ &&
                                 now - lastInput_ < kReactionWait;
    const bool settled = settle_.Settled(now, frameInterval_);
    if (!awaitingDrawing && settled && now - lastPresent_ >= frameInterval_) {
      lastPresent_ = now;
      Present();
      settle_.Shown();
      result.presented = true;
      lastActivity_ = now;
      awaitingReaction_ = false;
    } else {
      result.framePending = true;
      result.settling = !settled;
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
    any = any || event.type != SDL_SYSWMEVENT;  // the display's own word is no input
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
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWMEVENT:
      if (event.syswm.msg != nullptr && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        sharedImage_.Notice(&event.syswm.msg->msg.x11.event);
      }
      break;
#endif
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

PixelRectangle SdlWindowBackend::ImagePlacement() const {
  int outputWidth = kScreenWidth, outputHeight = kScreenHeight;
  OutputSize(outputWidth, outputHeight);
  return CentredImage(FittingScale(outputWidth, outputHeight), outputWidth, outputHeight);
}

void SdlWindowBackend::MovePointerTo(int windowX, int windowY) {
  if (window_ == nullptr) return;
  double scaleX = 1, scaleY = 1;
  OutputScale(scaleX, scaleY);
  const PixelRectangle image = ImagePlacement();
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
  const PixelRectangle image = ImagePlacement();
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

double SdlWindowBackend::PresentedScale() const {
  if (window_ == nullptr) return 1;
  return static_cast<double>(ImagePlacement().width) / kScreenWidth;
}

void SdlWindowBackend::Present() {
  const Clock::time_point begun = Clock::now();
  const PointerOverlay pointer = CurrentPointer();
  const PointerOverlay erased = presentedPointer_;
  if (comparedVersion_ != screen_->version() || pixelsDiffer_ || !framePresented_) {
    std::memcpy(presented_.data(), screen_->pixels().data(), presented_.size());
  }
  comparedVersion_ = screen_->version();
  pixelsDiffer_ = false;
  presentedPointer_ = pointer;
  // Where the window's pixels are written: memory shared with the X server, or SDL's surface.
  SDL_Surface* surface = nullptr;
  int outputWidth = 0, outputHeight = 0;
  if (sharedImage_.Opened()) {
    OutputSize(outputWidth, outputHeight);
    if (!sharedImage_.Fit(outputWidth, outputHeight)) frameDirty_ = true;  // SDL's from now on
  }
  if (!sharedImage_.Opened()) {
    surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    outputWidth = surface->w;
    outputHeight = surface->h;
  }
  const PixelRectangle image = CentredImage(FittingScale(outputWidth, outputHeight), outputWidth,
                                            outputHeight);
  const bool resized = outputWidth != surfaceWidth_ || outputHeight != surfaceHeight_;
  if (resized) FollowWindowSize(FittingScale(outputWidth, outputHeight));
  const Picture picture = CurrentPicture();
  // The window's pixels are lost when it was exposed or resized: then everything is copied.
  const bool whole = !framePresented_ || frameDirty_ || resized ||
                     !shown_.Holds(picture.width, picture.height, image);
  frameDirty_ = false;
  framePresented_ = true;
  surfaceWidth_ = outputWidth;
  surfaceHeight_ = outputHeight;
  PictureRectangle part{0, 0, picture.width - 1, picture.height - 1};
  if (whole) {
    shown_.Reset(picture.width, picture.height, image);
  } else {
    if (picture.changed.has_value()) part = *picture.changed;
    for (const PointerOverlay& overlay : {erased, pointer}) {
      if (!overlay.drawn) continue;
      const PictureRectangle arrow = ArrowBox(overlay, picture.scale);
      if (part.Empty()) {
        part = arrow;
      } else {
        part = {std::min(part.left, arrow.left), std::min(part.top, arrow.top),
                std::max(part.right, arrow.right), std::max(part.bottom, arrow.bottom)};
      }
    }
    part = {std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, picture.width - 1),
            std::min(part.bottom, picture.height - 1)};
    if (part.Empty()) return;
  }
  // The picture's own rows, but for those the pointer is drawn over: copies of them, with it.
  rows_.resize(static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    rows_[static_cast<std::size_t>(y)] =
        picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.width;
  }
  if (pointer.drawn) {
    const PictureRectangle box = ArrowBox(pointer, picture.scale);
    const PictureRectangle arrow{std::max(box.left, 0), std::max(box.top, 0),
                                 std::min(box.right, picture.width - 1),
                                 std::min(box.bottom, picture.height - 1)};
    composed_.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = arrow.top; y <= arrow.bottom; ++y) {
      const std::size_t row = static_cast<std::size_t>(y) * picture.width;
      std::memcpy(composed_.data() + row, picture.pixels + row,
                  static_cast<std::size_t>(picture.width));
      rows_[static_cast<std::size_t>(y)] = composed_.data() + row;
    }
    if (!arrow.Empty()) DrawPointer(pointer, picture, arrow);
  }
  WindowPixels window;
  if (surface == nullptr) {
    sharedImage_.AwaitDisplay();  // the server may still be copying the last parts sent
    window = sharedImage_.Pixels();
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      window.colours[i] = sharedImage_.MapRgb(palette_[i]);
    }
    if (whole) {  // the margin: background
      for (int y = 0; y < window.height; ++y) {
        auto* row = window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch;
        for (int x = 0; x < window.width; ++x) std::memcpy(row + 4 * x, &window.colours[0], 4);
      }
    }
  } else {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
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
    if (whole) SDL_FillRect(surface, nullptr, window.colours[0]);  // the margin: background
  }
  const PixelRectangle written = shown_.Show(rows_.data(), part, window);
  if (surface != nullptr && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  const Clock::time_point converted = Clock::now();
  if (whole) {
    if (surface == nullptr) {
      sharedImage_.Send({PixelRectangle{0, 0, window.width, window.height}});
    } else {
      SDL_UpdateWindowSurface(window_);
    }
    presentLog_.Present(begun, window.width, window.height, converted - begun,
                        Clock::now() - converted,
                        static_cast<long long>(window.width) * window.height);
  } else if (written.width > 0 && written.height > 0) {
    const long long sent = SendWritten(written, surface != nullptr);
    presentLog_.Present(begun, written.width, written.height, converted - begun,
                        Clock::now() - converted, sent);
  }
}

long long SdlWindowBackend::SendWritten(const PixelRectangle& written, bool throughSdl) {
  // The display copies every pixel sent, and each rectangle is a request of its own: the
  // parts are sent when they save a good share of the rectangle round them.
  const std::vector<PixelRectangle>& parts = shown_.WrittenParts();
  long long area = 0;
  for (const PixelRectangle& part : parts) area += static_cast<long long>(part.width) * part.height;
  const long long whole = static_cast<long long>(written.width) * written.height;
  const bool inParts = parts.size() > 1 && parts.size() <= kMostRectangles && 4 * area < 3 * whole;
  if (!throughSdl) {
    sharedImage_.Send(inParts ? parts : std::vector<PixelRectangle>{written});
    return inParts ? area : whole;
  }
  if (inParts) {
    std::vector<SDL_Rect> rectangles;
    rectangles.reserve(parts.size());
    for (const PixelRectangle& part : parts) {
      rectangles.push_back(SDL_Rect{part.x, part.y, part.width, part.height});
    }
    SDL_UpdateWindowSurfaceRects(window_, rectangles.data(), static_cast<int>(rectangles.size()));
    return area;
  }
  const SDL_Rect rectangle{written.x, written.y, written.width, written.height};
  SDL_UpdateWindowSurfaceRects(window_, &rectangle, 1);
  return whole;
}

SdlWindowBackend::Picture SdlWindowBackend::CurrentPicture() {
  Picture picture;
#ifdef GYRO_DEVICE_SCREEN
  if (device_ != nullptr) {
    picture.pixels = device_->Pixels();
    picture.width = device_->Width();
    picture.height = device_->Height();
    picture.scale = device_->Scale();
    const auto changed = device_->TakeChanged();
    picture.changed = changed.Empty() ? PictureRectangle{}
                                      : PictureRectangle{changed.left, changed.top,
                                                         changed.right, changed.bottom};
    return picture;
  }
#endif
  picture.pixels = screen_->pixels().data();
  return picture;
}

void SdlWindowBackend::FollowWindowSize(double scale) {
#ifdef GYRO_DEVICE_SCREEN
  // Drawn again at once at the window's scale; the device screen keeps its own bounds.
  if (device_ != nullptr && scale > 0) device_->SetScale(scale);
#else
  (void)scale;
#endif
}

PictureRectangle SdlWindowBackend::ArrowBox(const PointerOverlay& pointer, double scale) {
  const auto at = [scale](int logical) { return static_cast<int>(std::floor(logical * scale)); };
  return {at(pointer.left), at(pointer.top), at(pointer.left + kArrowWidth) - 1,
          at(pointer.top + kArrowHeight) - 1};
}

// The pointer over the picture, each of its dots as large as a screen pixel is there, as far
// as it lies in the part being presented.
void SdlWindowBackend::DrawPointer(const PointerOverlay& pointer, const Picture& picture,
                                   const PictureRectangle& part) {
  const auto at = [&picture](int logical) {
    return static_cast<int>(std::floor(logical * picture.scale));
  };
  const int left = std::max(part.left, 0), top = std::max(part.top, 0);
  const int right = std::min(part.right, picture.width - 1);
  const int bottom = std::min(part.bottom, picture.height - 1);
  for (int row = 0; row < kArrowHeight; ++row) {
    const int y0 = std::max(at(pointer.top + row), top);
    const int y1 = std::min(at(pointer.top + row + 1) - 1, bottom);
    for (int column = 0; kArrow[row][column] != '\0'; ++column) {
      const char dot = kArrow[row][column];
      if (dot == ' ') continue;
      const std::uint8_t colour = dot == 'X' ? kBlackIndex : kWhiteIndex;
      const int x0 = std::max(at(pointer.left + column), left);
      const int x1 = std::min(at(pointer.left + column + 1) - 1, right);
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          composed_[static_cast<std::size_t>(y) * picture.width + x] = colour;
        }
      }
    }
  }
}

#ifdef GYRO_DEVICE_SCREEN
void SdlWindowBackend::ConnectDevice(DeviceScreen& device) {
  device_ = &device;
  frameDirty_ = true;
  if (window_ != nullptr) FollowWindowSize(PresentedScale());
}
#endif

}  // namespace gyro
