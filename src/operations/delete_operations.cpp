#include "operations/operation_groups.h"
#include "operations/operation_group_loop.h"

namespace gyro {

// Deleting objects that nothing is built from, or everything. Objects react to
// the pointer only while a pick runs, so passes skip the object check. The items' actions
// come with the deletions.
void DeleteOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  hooks.initialActiveItem = -1;
  hooks.checkObjectsEachPass = false;
  hooks.resetCancelledItem = false;
  // A pick ended with Esc cancels the item at the end of the pass.
  hooks.finish = [](Shell& shell, OperationGroupState& state) {
    if (!state.escFlag) return;
    state.escFlag = false;
    SetMessage(shell.display, "Click LEFT on another DELETE operation, or RIGHT to move objects",
               shell.messageBox);
    state.activeItem = -1;
  };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
