/*
 * Fills the table of operation group procedures, where a procedure's place is its index:
 * reordering would reassign groups, and nullptr holds places without one.
 */
#include "operations/operation_groups.h"

namespace gyro {

OperationGroups AllOperationGroups() {
  OperationGroups groups;
  groups.procedures = {nullptr,          PointOperations,     IdealPointOperations,
                       LineOperations,   LineSegOperations,   CircleOperations,
                       RayOperations,    TransformOperations, DeleteOperations,
                       nullptr,          nullptr,             MeasurementOperations};
  return groups;
}

}  // namespace gyro
