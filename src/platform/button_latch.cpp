/*
 * Hands button changes to the program one at a time, holding each until Read() has seen it.
 */
#include "platform/button_latch.h"

namespace gyro {

void ButtonLatch::Change(bool down) {
  if (down == Last()) return;
  if (queued_ == 0 && read_) {
    shown_ = down;
    read_ = false;
    return;
  }
  ++queued_;
  // Dropping a pair keeps the parity that Last() depends on: 3 waiting changes become 1.
  if (queued_ > 2) queued_ -= 2;
}

void ButtonLatch::Advance() {
  if (!read_ || queued_ == 0) return;
  shown_ = !shown_;
  --queued_;
  read_ = false;
}

}  // namespace gyro
