#include "operations/operation_groups.h"
#include "operations/operation_group_loop.h"

namespace gyro {

// Ideal points by mouse, by angle and as the ends of a line; renaming. The items'
// actions come with the ideal point constructions.
void IdealPointOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
