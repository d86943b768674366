/*
 * Lays out a column of text boxes and draws, refreshes and erases them. BuildMenu derives each
 * position from the box before it, so the boxes must be set up from top to bottom.
 * InsertBeforeLastItem needs a menu already built. Drawing and refreshing reach the items by
 * number through MenuItem, which hides that item 11 is stored apart from the others.
 */
#include "display/menu.h"

#include <algorithm>

#include "display/mouse_layer.h"

namespace gyro {

namespace {

void DrawItem(Display& display, TextBox& box) {
  if (box.highlighted) {
    DrawTextBoxInverse(display, box);
  } else {
    DrawTextBox(display, box);
  }
}

}  // namespace

void BuildMenu(Display& display, int x, int y, int width, int itemFore, int itemBack,
               const std::array<std::string, 10>& items, const std::string& title,
               Menu& menu) {
  menu.x = static_cast<std::int16_t>(x);
  menu.y = static_cast<std::int16_t>(y);
  TextBox& titleBox = menu.boxes[0];
  InitTextBox(display, x, y + 1, width, itemBack, itemFore, title, titleBox);
  // One pixel row between the title's frame and item 1's frame.
  InitTextBox(display, x, y + 3 + titleBox.height, width, itemFore, itemBack, items[0],
              menu.boxes[1]);
  for (int i = 2; i <= 10; ++i) {
    const TextBox& previous = menu.boxes[i - 1];
    const std::string& text = items[i - 1];
    // A non-empty item's frame begins right below the previous frame; an empty one lies
    // within the previous frame's bottom rows, so it takes no room.
    const int itemY = text.empty() ? previous.y + previous.height - 2
                                   : previous.y + previous.height + 1;
    InitTextBox(display, x, itemY, width, itemFore, itemBack, text, menu.boxes[i]);
  }
}

void InsertBeforeLastItem(Display& display, const std::string& text, Menu& menu) {
  TextBox& last = menu.boxes[10];
  TextBox& inserted = menu.inserted;
  // The new item must be set up first: it takes the last item's old position, and its height then
  // decides where the last item goes. On the screen item 11 therefore stands above item 10.
  InitTextBox(display, last.x, last.y, last.width, last.fore, last.back, text, inserted);
  InitTextBox(display, last.x, inserted.y + inserted.height + 1, last.width, last.fore, last.back,
              last.text, last);
}

void DrawMenu(Display& display, Menu& menu) {
  DrawTextBox(display, menu.boxes[0]);
  for (int i = 1; i <= 11; ++i) DrawItem(display, MenuItem(i, menu));
}

void RefreshMenu(Display& display, int except, Menu& menu) {
  for (int i = 1; i <= 11; ++i) {
    TextBox& box = MenuItem(i, menu);
    // The excepted item keeps its changed mark, so a later refresh that does not except it still
    // redraws it.
    if (i == except || !box.changed) continue;
    DrawItem(display, box);
    box.changed = false;
  }
}

void HideMenu(Display& display, Menu& menu) {
  HidePointer(display);
  for (TextBox& box : menu.boxes) EraseTextBox(display, box);
  if (!menu.inserted.text.empty()) EraseTextBox(display, menu.inserted);
  ShowPointer(display);
}

TextBox& MenuItem(int i, Menu& menu) {
  // The reference is to the box in the menu itself; RefreshMenu clears the changed mark through
  // it.
  return i > 10 ? menu.inserted : menu.boxes[std::clamp(i, 0, 10)];
}

}  // namespace gyro
