/*
 * Passes pointer requests to the mouse driver unless the display's mouseMissing flag is set. That
 * flag starts false, so MousePresent has to run first for a missing driver to be noticed. The
 * driver is given pixels in both modes; in text mode the functions here convert to and from cells.
 */
#include "display/mouse_layer.h"

namespace gyro {

namespace {

// The driver's visibility counter may have been lowered this many times without a show.
constexpr int kForcedShows = 100;
constexpr int kCellSize = 8;

bool InGraphicsMode(Display& display) {
  Graphics& graphics = display.graphics();
  // Called only for the status it leaves, which Result reports on the next line; the mode itself
  // is not used.
  graphics.CurrentMode();
  return graphics.Result() == GraphicsError::Ok;
}

// Cells count from 1: pixels 0 to 7 are cell 1 and 8 is cell 2. The way back gives a cell's first
// pixel, so 13 becomes cell 2 and then 8.
int ToCell(int v) { return v / kCellSize + 1; }
int FromCell(int c) { return (c - 1) * kCellSize; }

}  // namespace

bool MousePresent(Display& display) {
  display.mouseMissing = true;
  MouseDriver& mouse = display.platform.mouse;
  if (!mouse.Installed()) return false;
  if (mouse.Reset()) display.mouseMissing = false;
  return !display.mouseMissing;
}

void ShowPointer(Display& display) {
  if (display.mouseMissing) return;
  // Shows beyond visible change nothing, so the forced show stops there: after the one hide
  // of a drawing it is a single call.
  MouseDriver& mouse = display.platform.mouse;
  // At least one show is made, even if the pointer is visible already. After three unmatched hides
  // it takes three, and after 100 the loop gives up.
  int shows = 0;
  do {
    mouse.Show();
  } while (++shows < kForcedShows && !mouse.Visible());
}

void HidePointer(Display& display) {
  if (display.mouseMissing) return;
  display.platform.mouse.Hide();
}

int PointerX(Display& display) {
  if (display.mouseMissing) return 0;
  const bool graphicsMode = InGraphicsMode(display);
  const int x = display.platform.mouse.X();
  return graphicsMode ? x : ToCell(x);
}

int PointerY(Display& display) {
  if (display.mouseMissing) return 0;
  const bool graphicsMode = InGraphicsMode(display);
  const int y = display.platform.mouse.Y();
  return graphicsMode ? y : ToCell(y);
}

bool ButtonDown(Display& display, int button) {
  if (display.mouseMissing || button < 0 || button > 2) return false;
  return display.platform.mouse.ButtonDown(button);
}

void SetPointerPosition(Display& display, int x, int y) {
  if (display.mouseMissing) return;
  if (!InGraphicsMode(display)) {
    x = FromCell(x);
    y = FromCell(y);
  }
  display.platform.mouse.SetPosition(x, y);
}

void SetPointerRange(Display& display, int x1, int y1, int x2, int y2) {
  if (display.mouseMissing) return;
  // The upper limits also become first pixels: cell 80 gives 632, which still reads back as cell
  // 80.
  if (!InGraphicsMode(display)) {
    x1 = FromCell(x1);
    y1 = FromCell(y1);
    x2 = FromCell(x2);
    y2 = FromCell(y2);
  }
  MouseDriver& mouse = display.platform.mouse;
  mouse.SetHorizontalRange(x1, x2);
  mouse.SetVerticalRange(y1, y2);
}

}  // namespace gyro
