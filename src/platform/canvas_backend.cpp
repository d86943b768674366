/*
 * Turns the page's queued mouse and key events into pointer, button and keyboard-buffer state, and
 * copies the palette-indexed framebuffer to the canvas as RGBA. Poll() and Sleep() drive this
 * through Pump(), which advances the button latches, takes in events and presents a frame if one
 * is due; they then give the browser a turn. A frame becomes due when the framebuffer's version
 * moves or when something outside it, such as the palette or the arrow, sets frameDirty_.
 * OpenScreen() has to succeed first, because it creates the page-side queue and image that event
 * reading and presenting use.
 */
#include "platform/canvas_backend.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/pointer_arrow.h"
#include "platform/process.h"

namespace gyro {
namespace {

using namespace std::chrono_literals;

// The browser gets control back at least this often while the program is busy.
constexpr auto kYieldInterval = 5ms;
// After input or drawing the program runs at full speed for a while; after that, polling
// without change naps, woken by the browser's next turn.
constexpr auto kActiveSpell = 30ms;
// About 100 us of polling between naps of 10 ms leaves an idle program asleep some 99% of the
// time.
constexpr auto kIdleSlice = 100us;
constexpr int kIdleNapMilliseconds = 10;
constexpr auto kFrameInterval = 16ms;

// The page's listeners write these kinds as bare digits, so a value changed here has to change
// there too.
enum EventKind { kMotion = 1, kPress = 2, kRelease = 3, kCharacter = 4, kScanCode = 5, kLeave = 6 };

}  // namespace
}  // namespace gyro

// The page's listeners queue events as [kind, a, b, c]; positions are in screen pixels.
// clang-format off
EM_JS(int, gyro_canvas_open, (), {
  const canvas = document.getElementById("screen");
  if (!canvas) return 0;
  const queue = [];
  const at = (e) => {
    const box = canvas.getBoundingClientRect();
    return [Math.floor((e.clientX - box.left) * 640 / box.width),
            Math.floor((e.clientY - box.top) * 480 / box.height)];
  };
  const buttonOf = (e) => (e.button === 0 ? 0 : e.button === 1 ? 1 : e.button === 2 ? 2 : -1);
  canvas.addEventListener("mousemove", (e) => queue.push([1, ...at(e), 0]));
  canvas.addEventListener("mouseleave", () => queue.push([6, 0, 0, 0]));
  canvas.addEventListener("mousedown", (e) => {
    const b = buttonOf(e);
    if (b >= 0) queue.push([2, ...at(e), b]);
    canvas.focus();
    e.preventDefault();
  });
  // A release outside the canvas still ends the press.
  window.addEventListener("mouseup", (e) => {
    const b = buttonOf(e);
    if (b >= 0) queue.push([3, ...at(e), b]);
  });
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  const controls = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };
  const scanCodes = { F1: 0x3B, F2: 0x3C, F3: 0x3D, F4: 0x3E, F5: 0x3F, F6: 0x40, F7: 0x41,
    F8: 0x42, F9: 0x43, F10: 0x44, F11: 0x85, F12: 0x86, ArrowUp: 0x48, ArrowDown: 0x50,
    ArrowLeft: 0x4B, ArrowRight: 0x4D, Home: 0x47, End: 0x4F, PageUp: 0x49, PageDown: 0x51,
    Insert: 0x52, Delete: 0x53 };
  canvas.addEventListener("keydown", (e) => {
    // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo (Cmd on a Mac); other chords are the
    // browser's own.
    if ((e.ctrlKey || e.metaKey) && !e.altKey) {
      // With Shift held the key arrives as "Z", hence the lower case. 26 and 25 are the ASCII
      // control codes of Ctrl+Z and Ctrl+Y, so both redo chords reach the program as 25.
      const letter = e.key.toLowerCase();
      if (letter === "z") queue.push([4, e.shiftKey ? 25 : 26, 0, 0]);
      else if (letter === "y" && !e.shiftKey) queue.push([4, 25, 0, 0]);
      else return;
      e.preventDefault();
      return;
    }
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    if (e.key in controls) queue.push([4, controls[e.key], 0, 0]);
    else if (e.key in scanCodes) queue.push([5, scanCodes[e.key], 0, 0]);
    else if (e.key.length === 1 && e.key.charCodeAt(0) >= 32 && e.key.charCodeAt(0) < 127)
      queue.push([4, e.key.charCodeAt(0), 0, 0]);
    else return;
    e.preventDefault();
  });
  canvas.focus();
  const context = canvas.getContext("2d");
  Module.gyroCanvas = { queue, context, image: context.createImageData(640, 480) };
  if (Module.onScreenOpened) Module.onScreenOpened();
  return 1;
});

// Copies the oldest event into out, which must have room for four ints, and returns 0 when the
// queue is empty. HEAP32 is indexed in 32-bit words, so the byte address is shifted right by 2.
EM_JS(int, gyro_canvas_next_event, (int* out), {
  const event = Module.gyroCanvas.queue.shift();
  if (!event) return 0;
  for (let i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = event[i];
  return 1;
});

// Expects 640 x 480 four-byte pixels at rgba. They are copied into the page's image, so the caller
// may reuse its buffer afterwards.
EM_JS(void, gyro_canvas_present, (const void* rgba), {
  const canvas = Module.gyroCanvas;
  canvas.image.data.set(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4));
  canvas.context.putImageData(canvas.image, 0, 0);
  if (Module.onFramePresented) Module.onFramePresented();
});
EM_JS(int, gyro_canvas_scale, (), { return Module.gyroScale || 1; });
// clang-format on

namespace gyro {

void CanvasBackend::Connect(const Framebuffer& screen, KeyboardBuffer& keys) {
  screen_ = &screen;
  keys_ = &keys;
}

bool CanvasBackend::OpenScreen(std::string& reason) {
  if (open_) return true;
  if (gyro_canvas_open() == 0) {
    reason = "the page has no canvas named screen";
    return false;
  }
  open_ = true;
  frame_.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
  lastActivity_ = lastYield_ = Clock::now();
  // These two flags force a frame after opening, even if the framebuffer's version equals the one
  // last presented.
  frameDirty_ = true;
  framePresented_ = false;
  Pump(Clock::now());
  return true;
}

void CanvasBackend::CloseScreen() { open_ = false; }

void CanvasBackend::Poll() {
  if (!open_) return;
  Clock::time_point now = Clock::now();
  if (screen_->version() != seenVersion_) {
    seenVersion_ = screen_->version();
    lastActivity_ = now;
  }
  const bool idle = now - lastActivity_ > kActiveSpell;
  // A busy program gives up control after 5 ms and asks for it back at once. After more than 30 ms
  // without drawing or input it yields after only 100 us, but for a 10 ms nap.
  if (now - lastYield_ >= (idle ? kIdleSlice : kYieldInterval)) {
    Pump(now);
    YieldToBrowser(idle ? kIdleNapMilliseconds : 0);
  }
}

void CanvasBackend::Sleep(int milliseconds) {
  // A negative delay counts as zero; the loop still pumps once if the screen is open.
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
  for (;;) {
    const Clock::time_point now = Clock::now();
    if (open_) Pump(now);
    if (now >= end) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    // Slices of at most 5 ms keep input and frames moving during a long delay. A remainder under 1
    // ms truncates to 0 and is raised to 1, so the loop does not spin on zero-length sleeps.
    YieldToBrowser(static_cast<int>(std::clamp<long long>(left, 1, 5)));
  }
  // The delay counts as activity, so the polls after it start at full speed instead of napping.
  lastActivity_ = Clock::now();
}

void CanvasBackend::YieldToBrowser(int milliseconds) {
  if (turnHook_) turnHook_();
  emscripten_sleep(static_cast<unsigned>(milliseconds));
  // Taken after the sleep, so that time spent in the browser does not count towards the next
  // interval.
  lastYield_ = Clock::now();
}

void CanvasBackend::Pump(Clock::time_point now) {
  // Advancing comes before new events to make room in the latches. With two changes waiting behind
  // a state already read, a third taken in first would make the latch drop a pair, and a click
  // would be lost.
  for (ButtonLatch& button : buttons_) button.Advance();
  TakeEvents();
  PresentIfDue(now);
}

PointerSample CanvasBackend::Pointer() const {
  PointerSample sample = pointer_;
  // Down() leaves the latches unread, so sampling the pointer does not use up a press or release;
  // ButtonDown() does.
  sample.left = buttons_[0].Down();
  sample.middle = buttons_[1].Down();
  sample.right = buttons_[2].Down();
  return sample;
}

bool CanvasBackend::ButtonDown(int button) {
  if (button < 0 || button >= static_cast<int>(buttons_.size())) return false;
  return buttons_[static_cast<std::size_t>(button)].Read();
}

int CanvasBackend::PresentedScale() const { return gyro_canvas_scale(); }

void CanvasBackend::SetPalette(const Palette& palette) {
  palette_ = palette;
  // New colours do not move the framebuffer's version, so the frame has to be marked by hand.
  frameDirty_ = true;
}

void CanvasBackend::TakeEvents() {
  int event[4];
  bool any = false;
  while (gyro_canvas_next_event(event) != 0) {
    any = true;
    const int kind = event[0];
    if (kind == kMotion || kind == kPress || kind == kRelease) {
      if (pointerShown_ && (event[1] != pointer_.x || event[2] != pointer_.y)) frameDirty_ = true;
      pointer_.x = event[1];
      pointer_.y = event[2];
      // A release may come from outside the canvas, where the press went on.
      if (kind != kRelease && !pointerOnCanvas_) {
        pointerOnCanvas_ = true;
        frameDirty_ = true;
      }
    }
    if (kind == kPress || kind == kRelease) {
      if (event[3] >= 0 && event[3] < static_cast<int>(buttons_.size())) {
        buttons_[static_cast<std::size_t>(event[3])].Change(kind == kPress);
      }
    } else if (kind == kCharacter && keys_ != nullptr) {
      keys_->Push(static_cast<std::uint8_t>(event[1]));
    } else if (kind == kScanCode && keys_ != nullptr) {
      keys_->PushScanCode(static_cast<std::uint8_t>(event[1]));
    } else if (kind == kLeave) {
      pointerOnCanvas_ = false;
      frameDirty_ = true;
    }
  }
  if (any) lastActivity_ = Clock::now();
}

void CanvasBackend::WarpPointer(int x, int y) {
  TakeEvents();  // older motion must not undo the move
  if (pointerShown_ && (x != pointer_.x || y != pointer_.y)) frameDirty_ = true;
  pointer_.x = x;
  pointer_.y = y;
}

void CanvasBackend::SetPointerShown(bool shown) {
  if (shown != pointerShown_) frameDirty_ = true;
  pointerShown_ = shown;
}

void CanvasBackend::PresentIfDue(Clock::time_point now) {
  // A change that comes too soon after the last frame is not lost: the flags and version stay as
  // they are until a later pump finds 16 ms passed.
  const bool changed =
      frameDirty_ || !framePresented_ || screen_->version() != presentedVersion_;
  if (!changed || now - lastPresent_ < kFrameInterval) return;
  lastPresent_ = now;
  Present();
  // The browser shows the frame only once it has control again.
  YieldToBrowser(0);
}

void CanvasBackend::Present() {
  frameDirty_ = false;
  framePresented_ = true;
  presentedVersion_ = screen_->version();
  const Framebuffer::Pixels& pixels = screen_->pixels();
  // The canvas takes R, G, B, A in memory order: 0xAABBGGRR read as a little-endian word.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t rgb = palette_[pixels[i] & 15];
    // Red and blue swap places: palette colour 0x112233 becomes 0xFF332211, stored as the bytes 11
    // 22 33 FF.
    frame_[i] = 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  }
  if (pointerShown_ && pointerOnCanvas_) {
    // A release outside the canvas or a warp can leave the position off the screen. Clamping keeps
    // the arrow's upper-left corner on it, and the test in the loop cuts off what passes the right
    // and bottom edges.
    const int left = std::clamp(pointer_.x, 0, kScreenWidth - 1);
    const int top = std::clamp(pointer_.y, 0, kScreenHeight - 1);
    for (int row = 0; row < kArrowHeight; ++row) {
      for (int column = 0; kArrow[row][column] != '\0'; ++column) {
        const int x = left + column, y = top + row;
        const char dot = kArrow[row][column];
        if (dot == ' ' || x >= kScreenWidth || y >= kScreenHeight) continue;
        frame_[static_cast<std::size_t>(y) * kScreenWidth + x] =
            dot == 'X' ? 0xFF000000u : 0xFFFFFFFFu;
      }
    }
  }
  gyro_canvas_present(frame_.data());
}

}  // namespace gyro
