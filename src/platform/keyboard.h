#pragma once
// The keyboard as the program sees it; every test or read is one poll of the backend.
#include <cstdint>

#include "platform/backend.h"
#include "platform/keyboard_buffer.h"

namespace gyro {

class Keyboard {
 public:
  Keyboard(Backend& backend, KeyboardBuffer& keys) : backend_(backend), keys_(keys) {}

  bool KeyWaiting();
  // Waits for a keystroke and takes it.
  std::uint8_t ReadKey();

 private:
  Backend& backend_;
  KeyboardBuffer& keys_;
};

}  // namespace gyro
