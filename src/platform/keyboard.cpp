/*
 * Each poll takes theme keys off the buffer's front before KeyWaiting or ReadKey looks at it, if
 * given a theme switch.
 */
#include "platform/keyboard.h"

namespace gyro {

void Keyboard::Poll() {
  backend_.Poll();
  if (themes_ == nullptr) return;
  while (keys_.StartsWithScanCode(kThemeKeyScanCode)) {
    keys_.Pop();
    keys_.Pop();
    themes_->Cycle();
  }
}

bool Keyboard::KeyWaiting() {
  Poll();
  return !keys_.Empty();
}

std::uint8_t Keyboard::ReadKey() {
  do {
    Poll();
  } while (keys_.Empty());
  return keys_.Pop();
}

}  // namespace gyro
