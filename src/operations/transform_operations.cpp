#include "operations/operation_groups.h"
#include "operations/operation_group_loop.h"

namespace gyro {

// Isometries of the whole figure. Nothing is active on entry, and a cancelled
// operation stays at -1 until the user chooses another. The items' actions come with the
// transformations.
void TransformOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  hooks.initialActiveItem = -1;
  hooks.resetCancelledItem = false;
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
