/*
 * Polls the keyboard and two mouse buttons, clearing old input before the wait and the input that
 * ended it afterwards.
 */
#include "shell/wait_for_key_or_click.h"

#include "display/mouse_layer.h"

namespace gyro {
namespace {

void DiscardWaitingKeys(Keyboard& keyboard) {
  while (keyboard.KeyWaiting()) keyboard.ReadKey();
}

bool LeftOrRightDown(Display& display) { return ButtonDown(display, 0) || ButtonDown(display, 2); }

void WaitUntilButtonsUp(Display& display) {
  while (LeftOrRightDown(display)) {
  }
}

}  // namespace

void WaitForKeyOrClick(Display& display) {
  Keyboard& keyboard = display.platform.keyboard;
  DiscardWaitingKeys(keyboard);
  WaitUntilButtonsUp(display);
  while (!keyboard.KeyWaiting() && !LeftOrRightDown(display)) {
  }
  // The closing keystroke is consumed and the closing button released, so the caller sees neither.
  DiscardWaitingKeys(keyboard);
  WaitUntilButtonsUp(display);
}

}  // namespace gyro
