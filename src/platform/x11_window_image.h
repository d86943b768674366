#pragma once
// The window's pixels in memory shared with a local X server, sent without waiting: a present
// asks the server to copy the parts it wrote and goes on, and the next present, before it
// writes the pixels again, waits until the server has copied them (by then long done). Used
// where the display is local, has the shared memory extension and shows the window in 8 bits
// a colour component, 32 bits a pixel; elsewhere Open answers false and the window is
// presented through SDL.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scaled_copy.h"

struct _XDisplay;  // Xlib's Display

namespace gyro {

class X11WindowImage {
 public:
  X11WindowImage();
  ~X11WindowImage();
  X11WindowImage(const X11WindowImage&) = delete;
  X11WindowImage& operator=(const X11WindowImage&) = delete;

  bool Open(::_XDisplay* display, unsigned long window);
  bool Opened() const;
  // Pixels for a window of this size, made anew when the size changed (their contents are then
  // unknown); false when that failed, and then the image is closed.
  bool Fit(int width, int height);
  // Waits until the server has copied what was last sent: only then are the pixels written.
  // Costs a round trip to the server, unless its word that it has copied them came first.
  void AwaitDisplay();
  // Takes note of an X event (an XEvent): it may be that word.
  void Notice(const void* event);
  // The pixels to write (colours left unset).
  WindowPixels Pixels() const;
  // The window pixel of a colour 0xRRGGBB.
  std::uint32_t MapRgb(std::uint32_t rgb) const;
  void Send(const std::vector<PixelRectangle>& parts);
  // Lets go of everything; `displayLost`: without a word to the display, whose connection is
  // gone.
  void Close(bool displayLost = false);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gyro
