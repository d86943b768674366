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
#include "objects/figure_history.h"
#include "objects/name_pool.h"
#include "objects/object_context.h"
#include "objects/object_list.h"
#include "platform/platform.h"
#include "shell/drawn_menu.h"

namespace gyro {

struct Shell;
class ConstructionObject;

// The per-pass object check (src/shell/object_check.h).
bool CheckObjects(Shell& shell, int mode);

// Indices of the menus array.
constexpr int kMainMenu = 0;
constexpr int kQuitMenu = 10;
constexpr int kGroupCount = 9;
// The measuring group, chosen by the main menu's item 11, which stands before "QUIT
// Program"; it runs with menus[kMeasurementsGroup].
constexpr int kMeasurementsGroup = 11;

// PendingKey value meaning that no keystroke is pending.
constexpr std::uint16_t kNoKeyPending = 1;

// Object-check mode of the main loop and of the group loops.
constexpr int kGeneralCheckMode = 7;

// The operation groups, wired in by the program entry (the shell does not know them).
// Group n runs with menus[n]; the shell record holds everything else it works on.
struct OperationGroups {
  std::array<std::function<void(Shell&, Menu&)>, kMeasurementsGroup + 1> procedures;  // 0, 10 unused
};

// An undo or redo key waiting to be answered where the program next waits for a choice.
enum class HistoryRequest : std::uint8_t { None, Undo, Redo };

struct Shell {
  explicit Shell(Platform& platform)
      : display(platform), objectContext(display), objectCheck(CheckObjects) {}
  // The objects are freed but not drawn: the screen is left as it is.
  ~Shell() { DeleteAllObjects(objectList); }
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  Platform& platform() { return display.platform; }
  Graphics& graphics() { return display.platform.graphics; }

  Display display;
  ObjectContext objectContext;  // what every construction object shares
  // 0 "OPERATIONS", 1 to 9 the groups, 10 "QUIT PROGRAM?", 11 "MEASUREMENTS"
  std::array<Menu, 12> menus;
  Menu panel;                  // "OBJECT INFORMATION"
  DrawnMenu panelDrawn;        // the panel as last drawn, which a still pointer leaves alone
  TextBox messageBox;
  std::uint8_t ActiveGroup = 0;
  bool QuitRequested = false;
  std::uint16_t PendingKey = kNoKeyPending;
  std::optional<ExtComplex> lastReadoutPosition;  // empty until the first readout
  OperationGroups groups;

  // The per-pass object check (hover highlighting, the information panel, RIGHT-button
  // drags) with its mode; answers whether the pointer is inside the disk. CheckObjects
  // unless a test puts another in; while it is not set, the loops skip it.
  std::function<bool(Shell&, int mode)> objectCheck;

  ObjectList objectList;  // every construction object, newest first; it owns them
  NamePool namePool;
  bool pointerWasInside = true;  // the object check's memory between passes
  // The point whose distance line the information panel computed last, or none.
  const ConstructionObject* rememberedPoint = nullptr;
  // Fills the information panel for the object under the pointer; handed in by the program
  // entry, like the groups. While it is not set, nothing is described.
  std::function<void(Shell&, const ConstructionObject*)> showObjectInfo;

  // From the command line: whether the run begins with the title page, and what is done
  // once the working screen is up, before the main loop (loading the drawing named).
  bool showTitlePage = true;
  std::function<void(Shell&)> atWorkingScreen;

  // Every change of the figure, for undo and redo; it keeps what it took out of the figure.
  FigureHistory history{objectContext, objectList, namePool, rememberedPoint};
  HistoryRequest historyRequest = HistoryRequest::None;
};

// Runs the object check in the given mode, when there is one.
inline void RunObjectCheck(Shell& shell, int mode) {
  if (shell.objectCheck) shell.objectCheck(shell, mode);
}

// Whoever deletes an object calls this first (DeleteObject clears the caller's reference):
// the panel then no longer measures from it, and the next point shown starts a new pair.
inline void ForgetRememberedPoint(Shell& shell, const ConstructionObject* deleted) {
  if (shell.rememberedPoint == deleted) shell.rememberedPoint = nullptr;
}

}  // namespace gyro
