/*
 * Turns picks, clicks and typed numbers into new points over many passes of the group loop. The
 * item actions do not wait for a complete input: each pass they carry on from what the pick slots,
 * the text buffer and PendingPoint hold, and once everything is there they fill in PendingPoint.
 * The finish step of the same pass then makes the point and empties that record. Circle
 * intersections and renaming bypass PendingPoint and change the figure directly.
 */
#include "display/conversions.h"
#include "display/world_window.h"
#include "objects/object_drawing.h"
#include "objects/point_object.h"
#include "operations/candidate_choice.h"
#include "operations/figure_changes.h"
#include "operations/item_picks.h"
#include "operations/operation_group_loop.h"
#include "operations/operation_groups.h"
#include "display/polar_point.h"
#include "operations/rename_point.h"
#include "shell/centre_pointer.h"
#include "shell/object_check.h"
#include "shell/plot_click.h"
#include "shell/screen_layout.h"
#include "shell/text_entry.h"

namespace gyro {
namespace {

constexpr int kPoint = KindCode(ObjectKind::Point);
constexpr int kLine = KindCode(ObjectKind::Line);
constexpr int kLineSeg = KindCode(ObjectKind::LineSeg);
constexpr int kCircle = KindCode(ObjectKind::Circle);

constexpr int kPolarItem = 2;
constexpr int kRenameItem = 8;

// What the items hand to the finish step; a radius below 0 is not entered yet.
struct PendingPoint {
  Definition definition = Definition::NoDefinition;
  ExtComplex position = ComplexZero<Real>();
  ObjectList parents{};
  // Doubles as the stage of the polar item: below 0 the radius is asked for, from 0 up the angle
  // is.
  Real polarRadius = Real(-1);

  // Leaves polarRadius alone; the finish step resets it with the rest of the record. Setting a
  // definition other than NoDefinition is what makes that step act.
  void Set(Definition d, ObjectList p, ExtComplex z = ComplexZero<Real>()) {
    definition = d;
    parents = p;
    position = z;
  }
};

void PlotWithMouse(Shell& shell, OperationGroupState& state, PendingPoint& pending) {
  if (PointerInDisk(shell.display)) {
    SetMessage(shell.display, "Move the mouse to desired location and click LEFT",
               shell.messageBox);
  }
  ExtComplex position = ComplexZero<Real>();
  const int answer = PollPlotClick(shell, position);
  if (answer == kPlotClicked) pending.Set(Definition::Coordinate, ParentList({}), position);
  if (answer == kPlotEscaped) state.activeItem = -1;
}

// Two entries spread over passes. Typing 0.5 and Enter stores the radius, and the next pass sees
// 0.5 >= 0 and asks for the angle; typing -0.5 leaves the value below 0, so the radius is asked
// for again. An entry that ends with neither Enter nor Esc changes nothing here, and the next pass
// resumes it.
void PlotWithPolarCoordinates(Shell& shell, OperationGroupState& state, PendingPoint& pending) {
  Display& display = shell.display;
  if (pending.polarRadius < Real(0)) {
    SetMessage(display, "Enter the radius for the new point.", shell.messageBox);
    const int answer = EnterText(shell, state.textBuffer);
    if (answer == kEndedWithEnter) {
      pending.polarRadius = TextToReal(state.textBuffer);
      // The angle is typed into the same buffer, so the radius text has to go first.
      ClearEntry(shell, state.textBuffer);
    } else if (answer == kEndedWithEsc) {
      state.activeItem = -1;
    }
    return;
  }
  SetMessage(display, "Enter the angle.", shell.messageBox);
  const int answer = EnterText(shell, state.textBuffer);
  if (answer == kEndedWithEnter) {
    const Real theta = TextToReal(state.textBuffer);
    pending.Set(Definition::Coordinate, ParentList({}),
                PointStrictlyInside(pending.polarRadius, theta));
    ClearEntry(shell, state.textBuffer);
  } else if (answer == kEndedWithEsc) {
    // Esc at the angle steps back to the radius instead of cancelling the item. The pointer is
    // centred because an entry ends at once while it is outside the disk.
    pending.polarRadius = Real(-1);
    CentrePointer(shell);
    ClearEntry(shell, state.textBuffer);
  }
}

void MidpointOfSegment(Shell& shell, OperationGroupState& state, PendingPoint& pending) {
  if (!EnoughObjects(shell, kLineSeg, 1) || !PointerInDisk(shell.display)) return;
  // A reference to the slot, not a copy: a pick made here survives into later passes, and clearing
  // the picks also empties this variable, so a cancelled pick leaves through the null test below.
  ConstructionObject*& segment = state.picks[0];
  if (segment == nullptr) {
    SetMessage(shell.display, "Select line segment with mouse.", shell.messageBox);
    segment = SelectObj(shell, kLineSeg, state.escFlag);
    if (state.escFlag) CancelOperation(state);
  }
  if (segment == nullptr) return;
  // The new point is built on the segment's two parents, not on the segment itself.
  pending.Set(Definition::Midpoint, ParentList({segment->FirstParent(), segment->SecondParent()}));
}

// Both intersections are made; the user keeps one by clicking it, or both with B.
void IntersectCircles(Shell& shell, OperationGroupState& state) {
  // Until both circles are picked nothing is made. From there on everything happens within one
  // pass, the user's choice included, so nothing is left for the finish step.
  if (!PickTwo(shell, state, kCircle, kCircle)) return;
  ConstructionObject* circles[2] = {state.picks[0], state.picks[1]};
  ConstructionObject* candidates[2] = {nullptr, nullptr};
  const Definition definitions[2] = {Definition::CircIntersectPlus,
                                     Definition::CircIntersectMinus};
  for (int i = 0; i < 2; ++i) {
    // Each candidate takes its own name from the pool, since both may stay.
    const std::string name = NamePoolAllocate(shell.namePool);
    candidates[i] = new PointObject(shell.objectContext, ParentList({circles[0], circles[1]}),
                                    ComplexZero<Real>(), definitions[i], name);
    candidates[i]->SetColour(Colour::Lightred);  // which shows it
    ListAdd(candidates[i], shell.objectList);
  }
  const CandidateKept kept = ChooseCandidate(
      shell, kPoint, candidates[0], "Select which point to keep or press 'B' to keep both.");
  // Any answer other than First or Second removes nothing, so both points stay.
  if (kept == CandidateKept::First) RemoveCandidate(shell, candidates[1]);
  if (kept == CandidateKept::Second) RemoveCandidate(shell, candidates[0]);
  ClearPicks(state.picks);
}

// In the two-pick cases a true PickTwo fills the pending record, and the finish step clears the
// picks in the same pass, so the item stays active and begins again with empty slots.
void ItemAction(Shell& shell, OperationGroupState& state, PendingPoint& pending) {
  switch (state.activeItem) {
    case 1:
      PlotWithMouse(shell, state, pending);
      return;
    case kPolarItem:
      PlotWithPolarCoordinates(shell, state, pending);
      return;
    case 3:
      if (PickTwo(shell, state, kPoint, kPoint)) {
        pending.Set(Definition::Midpoint, ParentList({state.picks[0], state.picks[1]}));
      }
      return;
    case 4:
      MidpointOfSegment(shell, state, pending);
      return;
    case 5:
      if (PickTwo(shell, state, kLine, kLine)) {
        pending.Set(Definition::IntersectOfLines, ParentList({state.picks[0], state.picks[1]}));
      }
      return;
    case 6:
      IntersectCircles(shell, state);
      return;
    case 7:  // the point is the first parent although it is picked second
      if (PickTwo(shell, state, kLine, kPointOrIdealPoint)) {
        pending.Set(Definition::FootOfPerp, ParentList({state.picks[1], state.picks[0]}));
      }
      return;
    case kRenameItem:
      RenamePickedPoint(shell, state, ObjectKind::Point,
                        {"Select point for name change.", "Enter the point's new name:"});
      return;
    default:
      return;
  }
}

void CreatePendingPoint(Shell& shell, OperationGroupState& state, PendingPoint& pending) {
  if (pending.definition == Definition::NoDefinition) return;
  // The name is taken only once a point is certain to be made, so a cancelled item uses none up.
  const std::string name = NamePoolAllocate(shell.namePool);
  AddToFigure(shell, new PointObject(shell.objectContext, pending.parents, pending.position,
                                     pending.definition, name));
  SetMessage(shell.display, "Choose another POINT operation or click on EXIT.", shell.messageBox);
  // Without this reset the same point would be made again on the next pass. It also puts the
  // radius back to -1, so the polar item starts over with its first question.
  pending = PendingPoint{};
  ClearPicks(state.picks);
}

}  // namespace

// Points by mouse, by polar coordinates, as midpoints, intersections and feet of
// perpendiculars; renaming.
void PointOperations(Shell& shell, Menu& menu) {
  // The hooks hold this by reference, which works because RunOperationGroup returns before it goes
  // out of scope.
  PendingPoint pending;
  OperationGroupHooks hooks;
  hooks.centrePointerOnChoosing = {kPolarItem, kRenameItem};
  // The items share one text buffer, so text left by one must not become the start of another's
  // entry.
  hooks.clearEntryOnChoosing = true;
  hooks.action = [&pending](Shell& s, OperationGroupState& state) {
    ItemAction(s, state, pending);
  };
  hooks.finish = [&pending](Shell& s, OperationGroupState& state) {
    CreatePendingPoint(s, state, pending);
  };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
