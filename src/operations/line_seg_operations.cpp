#include "objects/line_seg_object.h"
#include "operations/item_picks.h"
#include "operations/operation_group_loop.h"
#include "operations/operation_groups.h"
#include "operations/pending_object.h"
#include "shell/text_entry.h"

namespace gyro {

// Segments connecting two points, each named after its two end points.
void LineSegOperations(Shell& shell, Menu& menu) {
  constexpr int kPoint = KindCode(ObjectKind::Point);
  PendingObject pending;
  OperationGroupHooks hooks;
  // No text entry in this group: a strip left over from another group is cleared.
  hooks.onEntry = [](Shell& shell, OperationGroupState&) { ClearEntryStrip(shell); };
  hooks.action = [&pending](Shell& shell, OperationGroupState& state) {
    // 1 "Connect two points": points only, no ideal points.
    if (state.activeItem == 1 && PickTwo(shell, state, kPoint, kPoint)) {
      pending = {Definition::TwoPoints, {state.picks[0], state.picks[1]}};
    }
  };
  hooks.finish = [&pending](Shell& shell, OperationGroupState& state) {
    FinishPendingObject<LineSegObject>(shell, state, pending,
                                       "Choose another LINE SEGMENT operation or click on EXIT.");
  };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
