#include "operations/operation_groups.h"
#include "operations/operation_group_loop.h"

namespace gyro {

// Circles by centre and radius or through a point. The items' actions come with
// the circle constructions.
void CircleOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
