#pragma once
// The keyboard as the program sees it; every test or read is one poll of the backend.
#include <cstdint>

#include "platform/backend.h"
#include "platform/keyboard_buffer.h"
#include "platform/theme_switch.h"

namespace gyro {

class Keyboard {
 public:
  Keyboard(Backend& backend, KeyboardBuffer& keys, ThemeSwitch* themes = nullptr)
      : backend_(backend), keys_(keys), themes_(themes) {}

  bool KeyWaiting();
  // Waits for a keystroke and takes it.
  std::uint8_t ReadKey();

 private:
  Backend& backend_;
  // Polls once and takes out the theme keys at the front of the buffer.
  void Poll();

  KeyboardBuffer& keys_;
  ThemeSwitch* themes_;
};

}  // namespace gyro
