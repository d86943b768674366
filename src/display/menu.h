#pragma once
// A title box and ten item boxes stacked below it, and room for one more item put in before
// the last (item 11, empty and never drawn unless it is put in).
#include <array>
#include <string>

#include "display/text_box.h"

namespace gyro {

struct Menu {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::array<TextBox, 11> boxes;  // 0 the title, 1 to 10 the items
  TextBox inserted;               // item 11
};

// items[0] is item 1. The title shows the item colours exchanged; an empty item is two pixels
// high and never drawn, so the items after it follow the last non-empty one.
void BuildMenu(Display& display, int x, int y, int width, int itemFore, int itemBack,
               const std::array<std::string, 10>& items, const std::string& title,
               Menu& menu);
// Item 11 gets the text and item 10's place, with item 10 moved down below it.
void InsertBeforeLastItem(Display& display, const std::string& text, Menu& menu);
// The title normally, each item inverse when highlighted.
void DrawMenu(Display& display, Menu& menu);
// Redraws the items whose highlight changed, other than number except (0: none excepted).
void RefreshMenu(Display& display, int except, Menu& menu);
void HideMenu(Display& display, Menu& menu);
// The box of item i (0 the title); i is kept within 0 to 11.
TextBox& MenuItem(int i, Menu& menu);

}  // namespace gyro
