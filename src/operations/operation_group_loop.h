#pragma once
// The interaction loop that every operation group runs while it is active: its menu with
// deferred highlighting, choosing an item (a click or Enter on it), leaving with "EXIT" or
// Q, and on every pass the object check, the POLAR readout and the active item's action.
// The groups differ only in the hooks and switches below.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/picks.h"
#include "shell/shell_state.h"

namespace gyro {

// Working state of one visit to a group; nothing of it survives the visit.
struct OperationGroupState {
  // 0 no operation, 1 to 10 the item chosen last, -1 cancelled.
  std::int16_t activeItem = 0;
  bool exitFlag = false;
  bool escFlag = false;   // set by the picks when they end with Esc
  std::string textBuffer;  // the text entry's buffer
  PickSlots picks{};       // all none on entry; cleared again whenever an item is chosen
};

using GroupStep = std::function<void(Shell&, OperationGroupState&)>;

struct OperationGroupHooks {
  // 1: item 1 starts active and highlighted. -1: no item is active or marked highlighted.
  std::int16_t initialActiveItem = 1;
  // Whether each pass begins with the object check, and in which mode.
  bool checkObjectsEachPass = true;
  int checkMode = kGeneralCheckMode;
  // Whether a cancelled item (-1) turns into 0 in the same pass, with the message that
  // sends the user back to the menu.
  bool resetCancelledItem = true;

  // Extras on choosing an item, after its picks are cleared and before onChoose: the items
  // that start with a text entry put the pointer on the centre of the disk (an entry ends
  // at once while the pointer is outside it), then the entry may be emptied.
  std::vector<int> centrePointerOnChoosing;
  bool clearEntryOnChoosing = false;

  GroupStep onEntry;                                           // the group's own state
  std::function<void(Shell&, OperationGroupState&, int)> onChoose;  // further extras
  GroupStep action;  // the active item's action, run once per pass
  GroupStep finish;  // the finish step, run after the action
};

constexpr const char* kBackToOperationsMessage =
    "Click LEFT on an operation, or RIGHT to move objects";

// To cancel an operation: its picks are dropped, the Esc flag cleared, and the item becomes
// -1, which the loop turns into 0 with the message above.
inline void CancelOperation(OperationGroupState& state) {
  ClearPicks(state.picks);
  state.activeItem = -1;
  state.escFlag = false;
}

// Runs the group with its menu until the user leaves it; then hides the menu, sets
// ActiveGroup to 0 and waits for the left button to be up.
void RunOperationGroup(Shell& shell, Menu& menu, const OperationGroupHooks& hooks);

}  // namespace gyro
