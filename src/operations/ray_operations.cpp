#include "objects/ray_object.h"
#include "operations/item_picks.h"
#include "operations/operation_group_loop.h"
#include "operations/operation_groups.h"
#include "operations/pending_object.h"

namespace gyro {

// Rays from a vertex towards an ideal point or through a point. The vertex is picked first
// but is the second parent, where the ray's geometry takes it from.
void RayOperations(Shell& shell, Menu& menu) {
  constexpr int kPoint = KindCode(ObjectKind::Point);
  constexpr int kIdealPoint = KindCode(ObjectKind::IdealPoint);
  PendingObject pending;
  OperationGroupHooks hooks;
  hooks.action = [&pending](Shell& shell, OperationGroupState& state) {
    // Picks: the vertex, then the ideal point or the other point.
    ConstructionObject*& vertex = state.picks[0];
    ConstructionObject*& towards = state.picks[1];
    switch (state.activeItem) {
      case 1:  // "From vertex to an ideal point"
        if (PickTwo(shell, state, kPoint, kIdealPoint)) {
          pending = {Definition::VertexAndIdealPoint, {towards, vertex}};
        }
        return;
      case 2:  // "From vertex through another point"
        if (PickTwo(shell, state, kPoint, kPoint)) {
          pending = {Definition::VertexAndOtherPoint, {towards, vertex}};
        }
        return;
      default:
        return;
    }
  };
  hooks.finish = [&pending](Shell& shell, OperationGroupState& state) {
    FinishPendingObject<RayObject>(shell, state, pending,
                                   "Choose another RAY operation or click on EXIT.");
  };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
