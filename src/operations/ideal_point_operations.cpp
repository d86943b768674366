/*
 * Runs the group that makes and renames ideal points. The mouse and angle items only fill a
 * pending record, which the finish step turns into an object without parents and then empties. The
 * end-point item adds its two objects itself and leaves the record alone, so the finish step has
 * nothing to add for it. The active item, the picks and the typed text live in the loop's state,
 * so an unfinished item can go on in a later pass.
 */
#include "display/conversions.h"
#include "display/world_window.h"
#include "objects/geometry_queries.h"
#include "objects/ideal_point_object.h"
#include "operations/figure_changes.h"
#include "display/ideal_point_direction.h"
#include "operations/operation_group_loop.h"
#include "operations/operation_groups.h"
#include "operations/rename_point.h"
#include "shell/object_check.h"
#include "shell/plot_click.h"
#include "shell/text_entry.h"

namespace gyro {
namespace {

constexpr int kLine = KindCode(ObjectKind::Line);

constexpr int kAngleItem = 2;
constexpr int kEndpointsItem = 3;

// What the items hand to the finish step: a free ideal point at the position.
struct PendingIdealPoint {
  // NoDefinition means that nothing is pending; the position counts only with another definition.
  Definition definition = Definition::NoDefinition;
  ExtComplex position = ComplexZero<Real>();
};

// Keeps control until a click inside the disk, Esc, or the pointer leaving the disk (also
// while the button is held). A click with no direction from the centre is passed over.
void PlotWithMouse(Shell& shell, OperationGroupState& state, PendingIdealPoint& pending) {
  Display& display = shell.display;
  // With the pointer outside, the item stays active and the message unchanged, so a later pass can
  // try again.
  if (!PointerInDisk(display)) return;
  SetMessage(display, "Move the mouse to desired location and click LEFT", shell.messageBox);
  while (PointerInDisk(display)) {
    ExtComplex click = ComplexZero<Real>();
    const int answer = PollPlotClick(shell, click);
    if (answer == kPlotEscaped) {
      // No case in ItemAction matches -1, so the group does nothing more until another item is
      // chosen.
      state.activeItem = -1;
      return;
    }
    if (answer != kPlotClicked) continue;
    if (const auto direction = IdealPointDirection(click)) {
      // The click's distance from the centre is lost: a click at 0.3 + 0.4i gives the ideal point
      // 0.6 + 0.8i.
      pending = {Definition::Coordinate, *direction};
      return;
    }
  }
}

void PlotWithAngle(Shell& shell, OperationGroupState& state, PendingIdealPoint& pending) {
  SetMessage(shell.display, "Enter the angle.", shell.messageBox);
  // An answer other than Enter or Esc clears nothing and keeps the item active, so the entry can
  // continue in the next pass.
  const int answer = EnterText(shell, state.textBuffer);
  if (answer == kEndedWithEnter) {
    // The number is taken from the buffer before ClearEntry empties it.
    const Real theta = TextToReal(state.textBuffer);
    pending = {Definition::Coordinate, IdealPointAtAngle(theta)};
    ClearEntry(shell, state.textBuffer);
  } else if (answer == kEndedWithEsc) {
    state.activeItem = -1;
    ClearEntry(shell, state.textBuffer);
  }
}

// Both ends of the line, each with the line as its only parent; then back to the main menu.
void PlotEndpoints(Shell& shell, OperationGroupState& state) {
  if (!EnoughObjects(shell, kLine, 1) || !PointerInDisk(shell.display)) return;
  // A reference to the slot, not a copy: the pick is stored in the state, and a slot already
  // filled skips the prompt.
  ConstructionObject*& line = state.picks[0];
  if (line == nullptr) {
    SetMessage(shell.display, "Select line with mouse.", shell.messageBox);
    line = SelectObj(shell, kLine, state.escFlag);
    if (state.escFlag) CancelOperation(state);
  }
  // Still null after Esc or when the pointer left the disk without a pick.
  if (line == nullptr) return;
  const LineGeometryValues ends = LineGeometry(line);
  const ExtComplex positions[2] = {ends.End1, ends.End2};
  // Kept in the same order as the positions, since one index reads both: i = 0 joins End1 with
  // EndPoint1ofLine.
  const Definition definitions[2] = {Definition::EndPoint1ofLine, Definition::EndPoint2ofLine};
  for (int i = 0; i < 2; ++i) {
    const std::string name = NamePoolAllocate(shell.namePool);
    AddToFigure(shell, new IdealPointObject(shell.objectContext, ParentList({line}),
                                            positions[i], definitions[i], name));
  }
  state.exitFlag = true;
}

void ItemAction(Shell& shell, OperationGroupState& state, PendingIdealPoint& pending) {
  switch (state.activeItem) {
    case 1:
      PlotWithMouse(shell, state, pending);
      return;
    case kAngleItem:
      PlotWithAngle(shell, state, pending);
      return;
    case kEndpointsItem:
      PlotEndpoints(shell, state);
      return;
    case 4:
      RenamePickedPoint(shell, state, ObjectKind::IdealPoint,
                        {"Select ideal point for name change.",
                         "Enter the ideal point's new name:"});
      return;
    default:
      return;
  }
}

void CreatePendingIdealPoint(Shell& shell, OperationGroupState& state,
                             PendingIdealPoint& pending) {
  // Passes in which no item completed a point end here, before a name is taken from the pool.
  if (pending.definition == Definition::NoDefinition) return;
  const std::string name = NamePoolAllocate(shell.namePool);
  AddToFigure(shell, new IdealPointObject(shell.objectContext, ParentList({}), pending.position,
                                          pending.definition, name));
  SetMessage(shell.display, "Choose another IDEAL POINT operation or click on EXIT.",
             shell.messageBox);
  // The record outlives the pass, so without this reset the next finish step would add the same
  // point again.
  pending = PendingIdealPoint{};
  ClearPicks(state.picks);
}

}  // namespace

// Ideal points by mouse, by angle and as the ends of a line; renaming.
void IdealPointOperations(Shell& shell, Menu& menu) {
  // The hooks below hold this by reference; it stays alive because RunOperationGroup returns
  // before it goes out of scope.
  PendingIdealPoint pending;
  OperationGroupHooks hooks;
  hooks.centrePointerOnChoosing = {kAngleItem, kEndpointsItem};
  hooks.clearEntryOnChoosing = true;
  hooks.action = [&pending](Shell& s, OperationGroupState& state) {
    ItemAction(s, state, pending);
  };
  hooks.finish = [&pending](Shell& s, OperationGroupState& state) {
    CreatePendingIdealPoint(s, state, pending);
  };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
