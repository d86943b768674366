#pragma once
// Keystrokes waiting to be read: keys with a character give its code (Enter 13, Esc 27,
// Backspace 8, Tab 9, letters as typed); keys without one give 0 followed by the PC scan
// code, as two entries. Ctrl+Z gives the control character 26 and Ctrl+Y 25; Ctrl+Shift+Z
// gives 25 as well, so that it is told apart from Ctrl+Z and means what Ctrl+Y means.
#include <cstdint>
#include <deque>

namespace gyro {

inline constexpr std::uint8_t kControlZ = 26;
inline constexpr std::uint8_t kControlY = 25;

class KeyboardBuffer {
 public:
  void Push(std::uint8_t code) { codes_.push_back(code); }
  void PushScanCode(std::uint8_t scanCode) {
    codes_.push_back(0);
    codes_.push_back(scanCode);
  }
  bool Empty() const { return codes_.empty(); }
  // Whether the next keystroke is the key without a character that has this scan code.
  bool StartsWithScanCode(std::uint8_t scanCode) const {
    return codes_.size() >= 2 && codes_[0] == 0 && codes_[1] == scanCode;
  }
  std::uint8_t Pop() {
    std::uint8_t code = codes_.front();
    codes_.pop_front();
    return code;
  }
  void Clear() { codes_.clear(); }

 private:
  std::deque<std::uint8_t> codes_;
};

}  // namespace gyro
