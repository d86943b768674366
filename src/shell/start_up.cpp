#include "shell/start_up.h"

#include <string>

#include "display/drawing_primitives.h"
#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "shell/build_menus.h"
#include "shell/exit_screens.h"
#include "shell/main_loop.h"
#include "shell/polar_readout.h"
#include "shell/screen_layout.h"
#include "shell/start_graphics.h"
#include "shell/title_screen.h"

namespace gyro {
namespace {

// In the Triplex style that the title page leaves set, made smaller until the whole text
// fits on the screen: at the title's size it would be cut off after a dozen letters.
void ShowNoMouseMessage(Graphics& graphics) {
  const std::string text = "No mouse found. Program aborted.";
  constexpr int kLeft = 10, kTop = 10;
  int size = 8;
  graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, size);
  while (size > 1 && kLeft + graphics.TextWidth(text) > graphics.MaxX() - kLeft) {
    graphics.SetTextStyle(Font::Triplex, TextDirection::Horizontal, --size);
  }
  graphics.SetColour(kWhite);
  graphics.WriteText(kLeft, kTop, text);
}

}  // namespace

void ShowEmptyDisk(Display& display) {
  Graphics& graphics = display.graphics();
  SetWorldWindow(display, Real(-1.01), Real(1.1), Real(0.375));
  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  graphics.SetFillStyle(FillStyle::Solid, kBlue);
  graphics.Bar(0, 0, graphics.MaxX(), graphics.MaxY());
  DrawDisk(display);
}

void ShowWorkingScreen(Shell& shell) {
  Display& display = shell.display;
  Graphics& graphics = shell.graphics();
  // The pointer's travel is limited before the window is set; nothing reads it between.
  SetPointerRange(display, 0, 0, graphics.MaxX(), graphics.MaxY());
  ShowEmptyDisk(display);
  BuildMenus(shell);
  DrawPolarBox(shell);
  DeleteAllObjects(shell.objectList);
  shell.rememberedPoint = nullptr;
  shell.QuitRequested = false;
  ShowPointer(display);
  NamePoolClear(shell.namePool);
  shell.history.Clear();
  shell.ActiveGroup = 0;
  DrawMenu(display, shell.menus[kMainMenu]);
}

int RunShell(Shell& shell) {
  Platform& platform = shell.platform();
  Display& display = shell.display;
  Graphics& graphics = platform.graphics;
  platform.process.SetExitAction([&graphics] { graphics.Close(); });
  StartGraphics(platform);
  if (shell.showTitlePage) ShowTitleScreen(display);
  if (!MousePresent(display)) {
    ShowNoMouseMessage(graphics);
    platform.keyboard.ReadKey();
    ShowExitScreens(display);
    return 0;
  }
  ShowWorkingScreen(shell);
  if (shell.atWorkingScreen) shell.atWorkingScreen(shell);
  MainLoop(shell);
  ShowExitScreens(display);
  return 0;
}

}  // namespace gyro
