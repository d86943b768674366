#pragma once
// A menu as it was last drawn whole, with the screens' versions right after. Drawing a menu
// only copies pixels, so while neither the menu nor a single pixel of either screen has
// changed since, drawing it again would give every pixel the value it has: the information
// panel, described on every pass for the object under a still pointer, is then not drawn.
#include <cstdint>

#include "display/display.h"
#include "display/menu.h"

namespace gyro {

struct DrawnMenu {
  bool known = false;
  Menu menu;
  std::uint64_t screenVersion = 0;
  const DeviceScreen* device = nullptr;
  std::uint64_t deviceVersion = 0;
  // The text settings that the drawing depends on, as far as they can be read.
  int textWidth = 0, textHeight = 0;
};

// DrawMenu, unless drawing it again would change nothing; then only what DrawMenu leaves
// besides pixels (colours, fill style, the pointer shown) is set as it would leave it.
// Answers whether it drew.
bool DrawMenuUnlessDrawn(Display& display, Menu& menu, DrawnMenu& drawn);

}  // namespace gyro
