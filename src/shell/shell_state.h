#pragma once
// The record that lives for the whole run: the display, the menus, the information panel,
// the message box and the variables every loop shares. Nothing of the run is kept anywhere
// else, so several runs can share one process.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "display/display.h"
#include "display/menu.h"
#include "display/text_box.h"
#include "hypmath/build_types.h"
#include "platform/platform.h"

namespace gyro {

struct Shell;

// Indices of the menus array.
constexpr int kMainMenu = 0;
constexpr int kQuitMenu = 10;
constexpr int kGroupCount = 9;

// PendingKey value meaning that no keystroke is pending.
constexpr std::uint16_t kNoKeyPending = 1;

// Object-check mode of the main loop and of the group loops.
constexpr int kGeneralCheckMode = 7;

// The operation groups, wired in by the program entry (the shell does not know them).
// Group n runs with menus[n]; the shell record holds everything else it works on.
struct OperationGroups {
  std::array<std::function<void(Shell&, Menu&)>, kGroupCount + 1> procedures;  // 0 unused
};

struct Shell {
  explicit Shell(Platform& platform) : display(platform) {}
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Platform& platform() { return display.platform; }
  Graphics& graphics() { return display.platform.graphics; }

  Display display;
  std::array<Menu, 11> menus;  // 0 "OPERATIONS", 1 to 9 the groups, 10 "QUIT PROGRAM?"
  Menu panel;                  // "OBJECT INFORMATION"
  TextBox messageBox;
  std::uint8_t ActiveGroup = 0;
  bool QuitRequested = false;
  std::uint16_t PendingKey = kNoKeyPending;
  std::optional<ExtComplex> lastReadoutPosition;  // empty until the first readout
  OperationGroups groups;

  // The per-pass object check (hover highlighting, the information panel, RIGHT-button
  // drags) with its mode; answers whether the pointer is inside the disk. It comes with
  // the construction objects; while it is not set, the loops skip it.
  std::function<bool(Shell&, int mode)> objectCheck;

  // The construction objects join the record here: the object list, the name pool, the
  // pointer-was-inside flag of the object check and the panel's remembered point.
};

// Runs the object check in the given mode, when there is one.
inline void RunObjectCheck(Shell& shell, int mode) {
  if (shell.objectCheck) shell.objectCheck(shell, mode);
}

}  // namespace gyro
