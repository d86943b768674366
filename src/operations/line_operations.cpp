#include "operations/operation_groups.h"
#include "operations/operation_group_loop.h"
#include "shell/text_entry.h"

namespace gyro {

// Lines through points, perpendiculars, bisectors and asymptotic parallels. The
// items' actions come with the line constructions.
void LineOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  // No text entry in this group: a strip left over from another group is cleared.
  hooks.onEntry = [](Shell& shell, OperationGroupState&) { ClearEntryStrip(shell); };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
