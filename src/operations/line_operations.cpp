#include "display/world_window.h"
#include "objects/line_object.h"
#include "operations/candidate_choice.h"
#include "operations/item_picks.h"
#include "operations/operation_group_loop.h"
#include "operations/operation_groups.h"
#include "operations/pending_object.h"
#include "shell/text_entry.h"

namespace gyro {
namespace {

constexpr int kLine = KindCode(ObjectKind::Line);
constexpr int kLineSeg = KindCode(ObjectKind::LineSeg);

// Both candidates are drawn in Lightred while the user chooses; the line kept turns White.
void ChooseOneOfTwoLines(Shell& shell, ConstructionObject* a, ConstructionObject* b,
                         Definition firstDefinition, Definition secondDefinition) {
  ConstructionObject* first = new LineObject(shell.objectContext, NewParents({a, b}),
                                             firstDefinition, "");
  first->SetColour(Colour::Lightred);
  ListAdd(first, shell.objectList);
  ConstructionObject* second = new LineObject(shell.objectContext, NewParents({a, b}),
                                              secondDefinition, "");
  second->SetColour(Colour::Lightred);
  ListAdd(second, shell.objectList);
  switch (ChooseCandidate(shell, kLine, first,
                          "Select which line to keep or press 'B' to keep both.")) {
    case CandidateKept::Both:
      return;
    case CandidateKept::First:
      RemoveCandidate(shell, second);
      first->SetColour(Colour::White);
      return;
    case CandidateKept::Second:
      RemoveCandidate(shell, first);
      second->SetColour(Colour::White);
      return;
  }
}

void PerpendicularBisector(Shell& shell, OperationGroupState& state, PendingObject& pending) {
  if (!EnoughObjects(shell, kLineSeg, 1) || !PointerInDisk(shell.display)) return;
  SetMessage(shell.display, "Select line segment with the mouse.", shell.messageBox);
  ConstructionObject* segment = SelectObj(shell, kLineSeg, state.escFlag);
  if (segment != nullptr) {
    pending = {Definition::PerpBisector, {segment}};
  } else if (state.escFlag) {
    CancelItem(state);
  }
}

void LineItem(Shell& shell, OperationGroupState& state, PendingObject& pending) {
  ConstructionObject*& first = state.picks[0];
  ConstructionObject*& second = state.picks[1];
  switch (state.activeItem) {
    case 1:  // "Through two points"
      if (PickTwo(shell, state, kPointOrIdealPoint, kPointOrIdealPoint)) {
        pending = {Definition::TwoPoints, {first, second}};
      }
      return;
    case 2:  // "Common perpendicular of two lines"
      if (PickTwo(shell, state, kLine, kLine)) pending = {Definition::CommonPerp, {first, second}};
      return;
    case 3:  // "Perpendicular bisector of line segment"
      PerpendicularBisector(shell, state, pending);
      return;
    case 4:  // "Angle bisector of two intersecting lines"
      if (PickTwo(shell, state, kLine, kLine)) {
        ChooseOneOfTwoLines(shell, first, second, Definition::AngBisectorPlus,
                            Definition::AngBisectorMinus);
        ClearPicks(state.picks);
      }
      return;
    case 5:  // "Drop perpendicular to a line"
      if (PickTwo(shell, state, kPointOrIdealPoint, kLine)) {
        pending = {Definition::DropPerp, {first, second}};
      }
      return;
    case 6:  // "Drop perp to line segment": the segment's carrying line
      if (PickTwo(shell, state, kPointOrIdealPoint, kLineSeg)) {
        pending = {Definition::DropPerp, {first, second}};
      }
      return;
    case 7:  // "Asymptotic parallel"
      if (PickTwo(shell, state, kPointOrIdealPoint, kLine)) {
        ChooseOneOfTwoLines(shell, first, second, Definition::AsymParallel1,
                            Definition::AsymParallel2);
        ClearPicks(state.picks);
      }
      return;
    default:
      return;
  }
}

}  // namespace

// Lines through points, perpendiculars, bisectors and asymptotic parallels, each named
// after its parents.
void LineOperations(Shell& shell, Menu& menu) {
  PendingObject pending;
  OperationGroupHooks hooks;
  // No text entry in this group: a strip left over from another group is cleared.
  hooks.onEntry = [](Shell& shell, OperationGroupState&) { ClearEntryStrip(shell); };
  hooks.action = [&pending](Shell& shell, OperationGroupState& state) {
    LineItem(shell, state, pending);
  };
  hooks.finish = [&pending](Shell& shell, OperationGroupState& state) {
    FinishPendingObject<LineObject>(shell, state, pending,
                                    "Choose another LINE operation or click on EXIT.");
  };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
