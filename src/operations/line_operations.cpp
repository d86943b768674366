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

// Both candidates appear in Lightred (the pick's object check gives them their normal colour
// once the pointer is off them); the line kept is made White.
void ChooseOneOfTwoLines(Shell& shell, ConstructionObject* a, ConstructionObject* b,
                         Definition firstDefinition, Definition secondDefinition) {
  ConstructionObject* first =
      new LineObject(shell.objectContext, ParentList({a, b}), firstDefinition, "");
  first->SetColour(Colour::Lightred);
  ListAdd(first, shell.objectList);
  ConstructionObject* second =
      new LineObject(shell.objectContext, ParentList({a, b}), secondDefinition, "");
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
    CancelOperation(state);
  }
}

// The items that pick two objects: the kinds, and the definition of the line made; the
// bisectors and the parallels make two candidate lines.
struct TwoPickItem {
  int item;
  int firstKind, secondKind;
  Definition definition;
  Definition secondCandidate = Definition::NoDefinition;
};
constexpr TwoPickItem kTwoPickItems[] = {
    {1, kPointOrIdealPoint, kPointOrIdealPoint, Definition::TwoPoints},
    {2, kLine, kLine, Definition::CommonPerp},
    {4, kLine, kLine, Definition::AngBisectorPlus, Definition::AngBisectorMinus},
    {5, kPointOrIdealPoint, kLine, Definition::DropPerp},
    {6, kPointOrIdealPoint, kLineSeg, Definition::DropPerp},  // the segment's carrying line
    {7, kPointOrIdealPoint, kLine, Definition::AsymParallel1, Definition::AsymParallel2},
};

void LineItem(Shell& shell, OperationGroupState& state, PendingObject& pending) {
  if (state.activeItem == 3) {  // "Perpendicular bisector of line segment"
    PerpendicularBisector(shell, state, pending);
    return;
  }
  for (const TwoPickItem& item : kTwoPickItems) {
    if (item.item != state.activeItem) continue;
    if (!PickTwo(shell, state, item.firstKind, item.secondKind)) return;
    ConstructionObject* first = state.picks[0];
    ConstructionObject* second = state.picks[1];
    if (item.secondCandidate == Definition::NoDefinition) {
      pending = {item.definition, {first, second}};
    } else {
      ChooseOneOfTwoLines(shell, first, second, item.definition, item.secondCandidate);
      ClearPicks(state.picks);
    }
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
