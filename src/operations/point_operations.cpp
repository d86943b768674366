#include "operations/operation_groups.h"
#include "operations/operation_group_loop.h"

namespace gyro {

// Points by mouse, by polar coordinates, as midpoints, intersections and feet of
// perpendiculars; renaming. The items' actions come with the point constructions.
void PointOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
