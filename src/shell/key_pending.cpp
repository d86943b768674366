/*
 * Tests the latched key first and reads the keyboard only when that does not match, at most one
 * keystroke per call.
 */
#include "shell/key_pending.h"

namespace gyro {

int KeyInCapitals(int code) {
  // 'q' becomes 113 - 97 + 65 = 81, which is 'Q'.
  if (code >= 'a' && code <= 'z') return code - 'a' + 'A';
  return code;
}

bool KeyPending(Shell& shell, int k) {
  if (shell.PendingKey == k) {
    shell.PendingKey = kNoKeyPending;
    return true;
  }
  Keyboard& keyboard = shell.platform().keyboard;
  if (!keyboard.KeyWaiting()) return false;
  shell.PendingKey = static_cast<std::uint16_t>(KeyInCapitals(keyboard.ReadKey()));
  if (shell.PendingKey == k) {
    shell.PendingKey = kNoKeyPending;
    return true;
  }
  return false;
}

}  // namespace gyro
