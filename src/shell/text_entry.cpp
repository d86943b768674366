#include "shell/text_entry.h"

#include <algorithm>
#include <vector>

#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "shell/history_keys.h"
#include "shell/key_pending.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

// The pixels the entry may draw on and erases: the strip's rows from its left edge to
// kEntryAreaRight, less every pixel within one pixel of the disk's rim or inside it.
class EntryArea {
 public:
  explicit EntryArea(Display& display)
      : centreX_(ScreenXOf(display, ComplexZero<Real>())),
        centreY_(ScreenYOf(display, ComplexZero<Real>())),
        reach_(ScreenLength(display, Real(1)) + 1) {}

  bool Holds(int x, int y) const {
    if (x < kEntryLeft || x > kEntryAreaRight || y < kEntryTop || y > kEntryBottom) return false;
    const long dx = x - centreX_, dy = y - centreY_;
    return dx * dx + dy * dy > static_cast<long>(reach_) * reach_;
  }

  // Solid blue on every pixel of the area.
  void Erase(Graphics& graphics) const {
    graphics.SetFillStyle(FillStyle::Solid, kBlue);
    for (int y = kEntryTop; y <= kEntryBottom; ++y) {
      int right = kEntryLeft - 1;
      while (right < kEntryAreaRight && Holds(right + 1, y)) ++right;
      if (right >= kEntryLeft) graphics.Bar(kEntryLeft, y, right, y);
    }
  }

  // One character with its cell's top left corner at (x, kEntryTop); whatever the glyph draws
  // outside the area is undone, so the erase removes all of it and the rim stays whole.
  void Write(Graphics& graphics, int x, char c) const {
    const std::string text(1, c);
    const int w = graphics.TextWidth(text) + kEntryCharWidth;
    const int h = graphics.TextHeight(text) + kEntryCharWidth;
    const int left = std::max(0, x - 2 * w), right = std::min(graphics.MaxX(), x + 3 * w);
    const int top = std::max(0, kEntryTop - 2 * h);
    const int bottom = std::min(graphics.MaxY(), kEntryBottom + 2 * h);
    const ScreenRegion before = graphics.TakeRegion(left, top, right, bottom);
    graphics.WriteText(x, kEntryTop, text);
    graphics.PutBack(before, [this](int px, int py) { return !Holds(px, py); });
  }

 private:
  int centreX_;
  int centreY_;
  int reach_;
};

int CharacterX(std::size_t index) {
  return kEntryCharWidth * static_cast<int>(index) + kEntryCharWidth;
}

}  // namespace

int EnterText(Shell& shell, std::string& buffer) {
  Graphics& graphics = shell.graphics();
  Keyboard& keyboard = shell.platform().keyboard;
  const EntryArea area(shell.display);
  graphics.SetFillStyle(FillStyle::Solid, kBlue);
  graphics.SetColour(kWhite);
  while (true) {
    // A key is taken only while the pointer is in the disk: typed outside it, it is the
    // caller's (Q leaves a group), not part of the text.
    // A click while a name is typed does nothing, and is taken here: kept unread, it would
    // later choose whatever menu item the pointer next passes over.
    do {
      if (!PointerInDisk(shell.display)) return kPointerLeftDisk;
      ButtonDown(shell.display, 0);
      ButtonDown(shell.display, 2);
    } while (!keyboard.KeyWaiting());
    const int key = KeyInCapitals(keyboard.ReadKey());
    if (key == 0) {
      keyboard.ReadKey();  // the scan code that follows
      continue;
    }
    if (key == kKeyEnter) return kEndedWithEnter;
    // An undo or redo ends the entry as Esc does.
    if (key == kKeyEsc || NoteHistoryKey(shell, key)) return kEndedWithEsc;
    if (key == kKeyBackspace) {
      if (!buffer.empty()) {
        buffer.pop_back();
        // Glyphs may reach into their neighbours' cells: the rest is written again on a
        // cleared area rather than leaving parts of the removed one or cutting the others.
        area.Erase(graphics);
        for (std::size_t i = 0; i < buffer.size(); ++i) area.Write(graphics, CharacterX(i), buffer[i]);
      }
    } else if (static_cast<int>(buffer.size()) < kEntryMaxLength) {
      area.Write(graphics, CharacterX(buffer.size()), static_cast<char>(key));
      buffer.push_back(static_cast<char>(key));
    }
  }
}

void ClearEntry(Shell& shell, std::string& buffer) {
  buffer.clear();
  ClearEntryStrip(shell);
}

void ClearEntryStrip(Shell& shell) {
  EntryArea(shell.display).Erase(shell.graphics());
  shell.graphics().SetColour(kWhite);
}

}  // namespace gyro
