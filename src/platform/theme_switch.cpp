/*
 * Choose sets theme and palette together; only Cycle, which goes through it, also raises the
 * notice and calls remember.
 */
#include "platform/theme_switch.h"

namespace gyro {

void ThemeSwitch::Choose(Theme theme) {
  current_ = theme;
  backend_.SetPalette(ThemePalette(theme));
}

void ThemeSwitch::Cycle() {
  Choose(NextTheme(current_));
  noticeDue_ = true;
  if (remember) remember(current_);
}

bool ThemeSwitch::TakeNotice() {
  const bool due = noticeDue_;
  noticeDue_ = false;
  return due;
}

}  // namespace gyro
