#pragma once
// The theme the screen is presented in, and the key that cycles it. The key is taken out of
// the keyboard before the program reads it, so it works the same in every waiting loop and
// no loop sees it; the working screen then says which theme it is (ThemeNoticeDue).
#include <cstdint>
#include <functional>

#include "platform/backend.h"
#include "platform/theme.h"

namespace gyro {

// F2: a key without a character, which no part of the program reads.
inline constexpr std::uint8_t kThemeKeyScanCode = 0x3C;

class ThemeSwitch {
 public:
  explicit ThemeSwitch(Backend& backend) : backend_(backend) {}

  Theme Current() const { return current_; }
  // Presents the screen in that theme from the next frame on.
  void Choose(Theme theme);
  // The key's work: the next theme, remembered, and a notice due.
  void Cycle();
  // Whether a change by the key has not been told yet; taking it clears it.
  bool NoticeDue() const { return noticeDue_; }
  bool TakeNotice();

  // Called with every theme the key chooses (the window program keeps it for the next run).
  std::function<void(Theme)> remember;

 private:
  Backend& backend_;
  Theme current_ = Theme::Classic;
  bool noticeDue_ = false;
};

}  // namespace gyro
