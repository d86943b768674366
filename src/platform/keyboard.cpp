#include "platform/keyboard.h"

namespace gyro {

bool Keyboard::KeyWaiting() {
  backend_.Poll();
  return !keys_.Empty();
}

std::uint8_t Keyboard::ReadKey() {
  do {
    backend_.Poll();
  } while (keys_.Empty());
  return keys_.Pop();
}

}  // namespace gyro
