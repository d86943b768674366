#pragma once
// Everything the program runs on, created by the program entry and handed down; there is
// no static state, so the same program runs in a window, in a test, and many times in one
// test process.
#include <iostream>

#include "platform/backend.h"
#include "platform/device_screen.h"
#include "platform/event_trace.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/keyboard_buffer.h"
#include "platform/mouse_driver.h"
#include "platform/process.h"
#include "platform/theme_switch.h"

namespace gyro {

struct Platform {
  explicit Platform(Backend& backendIn, std::ostream& textScreen = std::cout,
                    const FontSet& fonts = EmbeddedFonts())
      : backend(backendIn),
        device(framebuffer),
        graphics(framebuffer, backendIn, fonts,
                 backendIn.ShowsDeviceScreen() ? &device : nullptr),
        mouse(backendIn),
        themes(backendIn),
        keyboard(backendIn, keys, &themes),
        process(textScreen) {
    backend.Connect(framebuffer, keys);
    backend.ConnectDevice(device);
  }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  void Delay(int milliseconds) { backend.Sleep(milliseconds); }
  void Trace(const std::string& line) {
    if (trace != nullptr) trace->Line(line);
  }

  Backend& backend;
  Framebuffer framebuffer;
  DeviceScreen device;  // the screen drawn at the display's resolution, for a backend that shows it
  KeyboardBuffer keys;
  Graphics graphics;
  MouseDriver mouse;
  ThemeSwitch themes;
  Keyboard keyboard;
  Process process;
  EventTrace* trace = nullptr;
};

}  // namespace gyro
