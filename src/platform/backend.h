#pragma once
// What presents the screen and delivers input: a real window (SDL2) for users, a script
// for tests and the replay tools. The program never talks to a backend directly; the
// services of Platform do.
#include <string>

#include "platform/framebuffer.h"
#include "platform/keyboard_buffer.h"
#include "platform/theme.h"

namespace gyro {

class DeviceScreen;

struct PointerSample {
  int x = 320;  // screen pixels, before the driver's travel limits
  int y = 240;
  bool left = false;
  bool middle = false;
  bool right = false;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Called once by Platform before anything else.
  virtual void Connect(const Framebuffer& screen, KeyboardBuffer& keys) = 0;
  // Called once by Platform after Connect. A backend that presents at a scale calls
  // device.SetScale(k) and presents device.Pixels() as they are; one that never does keeps
  // presenting the logical screen.
  virtual void ConnectDevice(DeviceScreen& device) { (void)device; }
  // Whether it shows the device screen; only then is that screen drawn, since keeping it
  // costs every primitive more than drawing it on the logical screen does.
  virtual bool ShowsDeviceScreen() const { return false; }

  // Graphics mode: shows the screen. False, with a reason, when no screen can be shown.
  virtual bool OpenScreen(std::string& reason) = 0;
  virtual void CloseScreen() = 0;

  // Whether a mouse driver is installed at all.
  virtual bool MouseAttached() const = 0;

  // One query of the input by the program. The backend takes in what happened (pushing
  // keystrokes into the keyboard buffer), presents a changed frame, and may end the run
  // by throwing ProgramStop (window closed, script used up).
  virtual void Poll() = 0;

  virtual PointerSample Pointer() const = 0;
  // One read of a button (0 left, 1 middle, 2 right) by the program, after Poll. A backend
  // may keep a press or release until it has been read.
  virtual bool ButtonDown(int button) {
    const PointerSample sample = Pointer();
    return button == 0 ? sample.left : button == 1 ? sample.middle : button == 2 && sample.right;
  }
  virtual void WarpPointer(int x, int y) = 0;
  // Whether the pointer is drawn over the presented frame (never into the framebuffer).
  virtual void SetPointerShown(bool shown) = 0;
  // The colours the palette indices are presented in from the next frame on (the standard
  // palette until then).
  virtual void SetPalette(const Palette& palette) { (void)palette; }
  // How many pixels of the display one screen pixel takes where the frame is shown (1 with
  // no display; 1.5 on a window of 960 x 720).
  virtual double PresentedScale() const { return 1; }

  // A delay; the scripted backend takes no real time. A window closed during the delay
  // ends the run here, as in Poll.
  virtual void Sleep(int milliseconds) = 0;
};

}  // namespace gyro
