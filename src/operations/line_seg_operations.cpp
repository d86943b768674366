#include "operations/operation_groups.h"
#include "operations/operation_group_loop.h"
#include "shell/text_entry.h"

namespace gyro {

// Segments connecting two points. The item's action comes with the segment
// construction.
void LineSegOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  // No text entry in this group: a strip left over from another group is cleared.
  hooks.onEntry = [](Shell& shell, OperationGroupState&) { ClearEntryStrip(shell); };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
