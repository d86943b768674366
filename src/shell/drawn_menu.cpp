#include "shell/drawn_menu.h"

#include "display/mouse_layer.h"

namespace gyro {
namespace {

// What DrawMenu reads of a box.
bool LooksAlike(const TextBox& a, const TextBox& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
         a.fore == b.fore && a.back == b.back && a.highlighted == b.highlighted &&
         a.text == b.text;
}

bool LooksAlike(const Menu& a, const Menu& b) {
  if (!LooksAlike(a.boxes[0], b.boxes[0])) return false;
  for (std::size_t i = 1; i < a.boxes.size(); ++i) {
    if (!LooksAlike(a.boxes[i], b.boxes[i])) return false;
  }
  return LooksAlike(a.inserted, b.inserted);
}

DrawnMenu Record(Display& display, const Menu& menu) {
  Graphics& graphics = display.graphics();
  DrawnMenu drawn;
  drawn.known = true;
  drawn.menu = menu;
  drawn.screenVersion = graphics.screen().version();
  drawn.device = graphics.device();
  drawn.deviceVersion = drawn.device != nullptr ? drawn.device->version() : 0;
  drawn.textWidth = graphics.TextWidth("W");
  drawn.textHeight = graphics.TextHeight("W");
  return drawn;
}

bool Unchanged(Display& display, Menu& menu, DrawnMenu& drawn) {
  Graphics& graphics = display.graphics();
  // An outline in exclusive-or mode would change what it is drawn over.
  if (!drawn.known || graphics.GetWriteMode() != WriteMode::Copy) return false;
  const DeviceScreen* device = graphics.device();
  return graphics.screen().version() == drawn.screenVersion && device == drawn.device &&
         (device == nullptr || device->version() == drawn.deviceVersion) &&
         graphics.TextWidth("W") == drawn.textWidth &&
         graphics.TextHeight("W") == drawn.textHeight && LooksAlike(menu, drawn.menu);
}

// Each box with text hides the pointer, draws and shows it, and leaves its own colours set.
void LeaveAsDrawn(Display& display, Menu& menu) {
  const TextBox* last = nullptr;
  for (int i = 0; i <= 11; ++i) {
    const TextBox& box = i == 0 ? menu.boxes[0] : MenuItem(i, menu);
    if (box.text.empty()) continue;
    HidePointer(display);
    ShowPointer(display);
    last = &box;
  }
  if (last == nullptr) return;
  const bool inverse = last != &menu.boxes[0] && last->highlighted;
  Graphics& graphics = display.graphics();
  graphics.SetColour(inverse ? last->back : last->fore);
  graphics.SetFillStyle(FillStyle::Solid, inverse ? last->fore : last->back);
}

}  // namespace

bool DrawMenuUnlessDrawn(Display& display, Menu& menu, DrawnMenu& drawn) {
  if (Unchanged(display, menu, drawn)) {
    LeaveAsDrawn(display, menu);
    return false;
  }
  const Menu before = menu;
  DrawMenu(display, menu);
  // As handed in: a box that drawing measured anew (other text settings) is drawn again in
  // its new frame next time.
  drawn = Record(display, before);
  return true;
}

}  // namespace gyro
