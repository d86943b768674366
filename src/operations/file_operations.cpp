#include "operations/operation_groups.h"
#include "operations/operation_group_loop.h"

namespace gyro {

// Saving and loading drawings. Objects cannot be dragged or inspected here, so
// passes skip the object check. The items' actions come with the drawing files.
void FileOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  hooks.initialActiveItem = -1;
  hooks.checkObjectsEachPass = false;
  hooks.resetCancelledItem = false;
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
