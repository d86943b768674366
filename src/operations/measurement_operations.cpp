#include <array>
#include <vector>

#include "display/world_window.h"
#include "objects/geometry_queries.h"
#include "objects/measurement_object.h"
#include "operations/figure_changes.h"
#include "operations/item_picks.h"
#include "operations/operation_group_loop.h"
#include "operations/operation_groups.h"
#include "shell/text_entry.h"

namespace gyro {
namespace {

constexpr int kPoint = KindCode(ObjectKind::Point);
constexpr int kLine = KindCode(ObjectKind::Line);
constexpr int kCircle = KindCode(ObjectKind::Circle);

constexpr const char* kNextMessage = "Choose another MEASUREMENT or click on EXIT.";

struct PendingMeasurement {
  ObjectKind kind = ObjectKind::Point;  // Point: none pending
  std::vector<ConstructionObject*> parents;
};

// 4 "Circle": one pick; Esc cancels the item.
bool PickCircle(Shell& shell, OperationGroupState& state) {
  if (!EnoughObjects(shell, kCircle, 1) || !PointerInDisk(shell.display)) return false;
  SetMessage(shell.display, "Select circle with mouse.", shell.messageBox);
  state.picks[0] = SelectObj(shell, kCircle, state.escFlag);
  if (state.escFlag) {
    CancelOperation(state);
    return false;
  }
  return state.picks[0] != nullptr;
}

bool LinesMeet(const ConstructionObject* first, const ConstructionObject* second) {
  const LineGeometryValues l1 = LineGeometry(first), l2 = LineGeometry(second);
  return AngleBetweenLines(l1.End1, l1.End2, l2.End1, l2.End2).has_value();
}

void Act(Shell& shell, OperationGroupState& state, PendingMeasurement& pending) {
  PickSlots& picks = state.picks;
  switch (state.activeItem) {
    case 1:  // "Angle at a vertex": the angle at the second pick
      if (PickThree(shell, state, kPointOrIdealPoint,
                    {"Select first point or ideal point with mouse.",
                     "Select the vertex: a point or ideal point.",
                     "Select third point or ideal point."})) {
        pending = {ObjectKind::Angle, {picks[0], picks[1], picks[2]}};
      }
      return;
    case 2:  // "Angle between two lines"
      if (!PickTwo(shell, state, kLine, kLine)) return;
      if (!LinesMeet(picks[0], picks[1])) {
        // The item ends, so that the message stays until the next choice.
        SetMessage(shell.display, "The lines do not meet.", shell.messageBox);
        ClearPicks(picks);
        state.activeItem = 0;
        return;
      }
      pending = {ObjectKind::LineAngle, {picks[0], picks[1]}};
      return;
    case 3:  // "Triangle"
      if (PickThree(shell, state, kPointOrIdealPoint,
                    {"Select first vertex with mouse: a point or ideal point.",
                     "Select second vertex.", "Select third vertex."})) {
        pending = {ObjectKind::Triangle, {picks[0], picks[1], picks[2]}};
      }
      return;
    case 4:  // "Circle"
      if (PickCircle(shell, state)) pending = {ObjectKind::CircleSize, {picks[0]}};
      return;
    case 5:  // "Angle of parallelism": a point and a line
      if (PickTwo(shell, state, kPoint, kLine)) {
        pending = {ObjectKind::Parallelism, {picks[0], picks[1]}};
      }
      return;
    default:
      return;
  }
}

}  // namespace

// Measurements of the figure, each a new object named after its kind and its parents. While
// no item picks, the pointer on a measurement shows its values in the panel; so the group
// starts with no item active, and an item ends with the measurement it made.
void MeasurementOperations(Shell& shell, Menu& menu) {
  PendingMeasurement pending;
  OperationGroupHooks hooks;
  hooks.initialActiveItem = -1;
  hooks.checkMode = kMeasuringCheckMode;
  hooks.onEntry = [](Shell& shell, OperationGroupState&) { ClearEntryStrip(shell); };
  hooks.action = [&pending](Shell& shell, OperationGroupState& state) {
    Act(shell, state, pending);
  };
  hooks.finish = [&pending](Shell& shell, OperationGroupState& state) {
    if (pending.kind == ObjectKind::Point) return;
    AddToFigure(shell, new MeasurementObject(shell.objectContext, pending.kind,
                                             ParentList(pending.parents),
                                             MeasurementDefinition(pending.kind), ""));
    SetMessage(shell.display, kNextMessage, shell.messageBox);
    pending = PendingMeasurement{};
    ClearPicks(state.picks);
    state.activeItem = 0;
  };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
