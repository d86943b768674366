#pragma once
// The key test with its pending-key latch: a keystroke that no test claims stays pending
// until a test for that very key claims it or the next keystroke replaces it, so several
// tests in one pass can share one keystroke.
#include "shell/shell_state.h"

namespace gyro {

// Letters a to z as A to Z; every other code unchanged.
int KeyInCapitals(int code);

// Is key k (a character code, compared in capitals) pending?
bool KeyPending(Shell& shell, int k);

}  // namespace gyro
