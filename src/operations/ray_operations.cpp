#include "operations/operation_groups.h"
#include "operations/operation_group_loop.h"

namespace gyro {

// Rays from a vertex towards an ideal point or through a point. The items' actions
// come with the ray constructions.
void RayOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
