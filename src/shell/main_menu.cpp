/*
 * Polls the main menu, asks before quitting and runs the chosen group. ActiveGroup carries the
 * choice: PollMainMenu sets it and hides the menu, DispatchGroup runs that group's procedure and
 * redraws the menu once the value is 0 again. Both menus are polled item by item, and a key that
 * one test reads but does not claim stays in the shell's pending key for the tests that follow.
 */
#include "shell/main_menu.h"

#include "display/mouse_layer.h"
#include "shell/history_keys.h"
#include "shell/key_pending.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

// Stays 10 with "Measurements" inserted, as that item is number 11, the same as its group.
constexpr int kQuitItem = 10;
constexpr int kYes = 1;
constexpr int kNo = 2;

// A choice is the left button, or else Enter: Enter is only tested while the button is up.
bool ChoiceMade(Shell& shell) {
  return ButtonDown(shell.display, 0) || KeyPending(shell, kKeyEnter);
}

void WaitForLeftButtonUp(Display& display) {
  while (ButtonDown(display, 0)) {
  }
}

}  // namespace

void PollMainMenu(Shell& shell) {
  Display& display = shell.display;
  Menu& mainMenu = shell.menus[kMainMenu];
  RefreshMenu(display, 0, mainMenu);
  bool quitWanted = false;
  for (int i = 1; i <= kMeasurementsGroup; ++i) {
    TextBox& item = MenuItem(i, mainMenu);
    if (PointerInBox(display, item)) {
      SetHighlight(true, item);
      if (ChoiceMade(shell)) {
        if (i != kQuitItem) {
          shell.ActiveGroup = static_cast<std::uint8_t>(i);
          HideMenu(display, mainMenu);
        } else {
          quitWanted = true;
        }
      }
    } else {
      SetHighlight(false, item);
    }
    if (KeyPending(shell, kKeyQ)) quitWanted = true;
    if (quitWanted) {
      HideMenu(display, mainMenu);
      ConfirmQuit(shell);
      DrawMenu(display, mainMenu);
      // Still inside the item loop: left set, it would open the question again for the next item.
      quitWanted = false;
    }
  }
}

void ConfirmQuit(Shell& shell) {
  Display& display = shell.display;
  Menu& quitMenu = shell.menus[kQuitMenu];
  SetMessage(display, "Do you REALLY want to quit Gyrograph?", shell.messageBox);
  bool done = false;
  int choice = 0;
  DrawMenu(display, quitMenu);
  while (!done) {
    RefreshMenu(display, choice, quitMenu);
    for (int i = 1; i <= 10; ++i) {
      TextBox& item = MenuItem(i, quitMenu);
      if (PointerInBox(display, item)) {
        SetHighlight(true, item);
        if (ChoiceMade(shell)) {
          // Otherwise the press that answers here could also choose a main menu item afterwards.
          WaitForLeftButtonUp(display);
          choice = i;
        }
      } else {
        SetHighlight(false, item);
      }
    }
    if (KeyPending(shell, kKeyQ)) done = true;
    if (choice == kYes) {
      shell.QuitRequested = true;
      done = true;
    } else if (choice == kNo) {
      done = true;
    }
  }
  HideMenu(display, quitMenu);
  // The question is no place to undo.
  DropHistoryKey(shell);
}

void DispatchGroup(Shell& shell) {
  const int group = shell.ActiveGroup;
  // Returning here on 0 keeps passes without a group from redrawing the main menu.
  if ((group < 1 || group > kGroupCount) && group != kMeasurementsGroup) return;
  if (auto& procedure = shell.groups.procedures[group]) {
    procedure(shell, shell.menus[group]);
  } else {
    shell.ActiveGroup = 0;  // a group that is not wired in is ignored
  }
  if (shell.ActiveGroup == 0) DrawMenu(shell.display, shell.menus[kMainMenu]);
}

}  // namespace gyro
