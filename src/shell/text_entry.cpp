#include "shell/text_entry.h"

#include "display/world_window.h"
#include "shell/key_pending.h"
#include "shell/screen_layout.h"

namespace gyro {

int EnterText(Shell& shell, std::string& buffer) {
  Graphics& graphics = shell.graphics();
  Keyboard& keyboard = shell.platform().keyboard;
  graphics.SetFillStyle(FillStyle::Solid, kBlue);
  graphics.SetColour(kWhite);
  int x = kEntryCharWidth * static_cast<int>(buffer.size()) + kEntryCharWidth;
  while (true) {
    while (!keyboard.KeyWaiting()) {
      if (!PointerInDisk(shell.display)) return kPointerLeftDisk;
    }
    const int key = KeyInCapitals(keyboard.ReadKey());
    if (key == 0) {
      keyboard.ReadKey();  // the scan code that follows
      continue;
    }
    if (key == kKeyEnter) return kEndedWithEnter;
    if (key == kKeyEsc) return kEndedWithEsc;
    if (key == kKeyBackspace) {
      if (!buffer.empty()) {
        x -= kEntryCharWidth;
        buffer.pop_back();
        graphics.Bar(x, kEntryTop, x + kEntryCharWidth, kEntryBottom - 1);
      }
    } else if (static_cast<int>(buffer.size()) < kEntryMaxLength) {
      buffer.push_back(static_cast<char>(key));
      graphics.WriteText(x, kEntryTop, std::string(1, static_cast<char>(key)));
      x += kEntryCharWidth;
    }
  }
}

void ClearEntry(Shell& shell, std::string& buffer) {
  buffer.clear();
  ClearEntryStrip(shell);
}

void ClearEntryStrip(Shell& shell) {
  Graphics& graphics = shell.graphics();
  graphics.SetFillStyle(FillStyle::Solid, kBlue);
  graphics.Bar(kEntryLeft, kEntryTop, kEntryRight, kEntryBottom);
  graphics.SetColour(kWhite);
}

}  // namespace gyro
