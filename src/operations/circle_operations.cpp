#include <string>
#include <vector>

#include "display/conversions.h"
#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "objects/circle_object.h"
#include "objects/geometry_queries.h"
#include "operations/item_picks.h"
#include "operations/figure_changes.h"
#include "operations/operation_group_loop.h"
#include "operations/operation_groups.h"
#include "shell/centre_pointer.h"
#include "shell/pull_circle.h"
#include "shell/text_entry.h"

namespace gyro {
namespace {

constexpr int kPoint = KindCode(ObjectKind::Point);
constexpr int kRadiusEntryItem = 2;

// Unlike the other groups, an item makes and names its circle itself; the finish step only
// shows and lists it.
struct NewCircle {
  explicit NewCircle(Shell& s) : shell(s) {}
  NewCircle(const NewCircle&) = delete;
  NewCircle& operator=(const NewCircle&) = delete;
  // A run stopped while a circle was being pulled leaves it to the object list, which frees
  // it with the rest of the figure.
  ~NewCircle() {
    if (circle != nullptr) ListAdd(circle, shell.objectList);
  }

  void Make(const std::vector<ConstructionObject*>& parents, Definition d, Real radius) {
    definition = d;
    circle = new CircleObject(shell.objectContext, ParentList(parents), d, radius, "");
  }

  Shell& shell;
  Definition definition = Definition::NoDefinition;  // none pending
  CircleObject* circle = nullptr;
};

// ACIRC for a circle around A, ABCIRC for one around A through B.
std::string CircleName(const ConstructionObject* centre, const ConstructionObject* onCircle) {
  return centre->GetName() + (onCircle != nullptr ? onCircle->GetName() : "") + "CIRC";
}

// The centre pick of items 1 and 2 into the first slot; true once there is a centre. Without
// any point the item is cancelled at once, and so it is by Esc. The pick waits in the disk
// only: it begins by waiting for the left button to be up, which would swallow a click on
// the menu that came while it was being started.
bool PickCentre(Shell& shell, OperationGroupState& state, const char* prompt) {
  if (!EnoughObjects(shell, kPoint, 1)) {
    state.activeItem = -1;
    return false;
  }
  ConstructionObject*& centre = state.picks[0];
  if (centre == nullptr) {
    if (!PointerInDisk(shell.display)) return false;
    SetMessage(shell.display, prompt, shell.messageBox);
    centre = SelectObj(shell, kPoint, state.escFlag);
    if (state.escFlag) {
      CancelOperation(state);
      return false;
    }
  }
  return centre != nullptr;
}

// 1 "Select center and radius with mouse".
void PulledRadius(Shell& shell, OperationGroupState& state, NewCircle& made) {
  if (!PickCentre(shell, state, "Select center.")) return;
  ConstructionObject* centre = state.picks[0];
  made.Make({centre}, Definition::FixedRadius, Real(0.1L));
  // The press that picked the centre must not stop the pulling at once.
  while (ButtonDown(shell.display, 0)) {
  }
  SetMessage(shell.display, "Pull circle to desired radius. Click LEFT mouse button to STOP.",
             shell.messageBox);
  const ExtComplex c = Position(made.circle->CentreObject());
  made.circle->SetName(CircleName(centre, nullptr));  // drawn for the first time
  PullCircleRadius(shell, *made.circle, c);
}

// 2 "Select center with mouse and radius numerically".
void TypedRadius(Shell& shell, OperationGroupState& state, NewCircle& made) {
  if (!PickCentre(shell, state, "Select center with mouse.")) {
    if (state.activeItem < 0) ClearEntry(shell, state.textBuffer);
    return;
  }
  ConstructionObject*& centre = state.picks[0];
  SetMessage(shell.display, "Enter circle's radius numerically.", shell.messageBox);
  switch (EnterText(shell, state.textBuffer)) {
    case kEndedWithEnter:
      // Not validated: text that is no number gives 0, and 0 or less is used as it is.
      made.Make({centre}, Definition::FixedRadius, TextToReal(state.textBuffer));
      made.circle->SetName(CircleName(centre, nullptr));
      ClearEntry(shell, state.textBuffer);
      centre = nullptr;
      return;
    case kEndedWithEsc:
      state.activeItem = -1;
      ClearEntry(shell, state.textBuffer);
      return;
    default:  // the pointer left the disk: the next pass asks again, the text kept
      return;
  }
}

// 3 "Select center and point on circumference with mouse".
void ThroughPoint(Shell& shell, OperationGroupState& state, NewCircle& made) {
  if (!PickTwo(shell, state, kPoint, kPoint)) return;
  ConstructionObject* centre = state.picks[0];
  ConstructionObject* onCircle = state.picks[1];
  made.Make({centre, onCircle}, Definition::Center_PointOnCirc, Real(0.1L));
  made.circle->SetName(CircleName(centre, onCircle));
}

}  // namespace

// Circles by centre and radius, pulled with the mouse or typed, or through a point.
void CircleOperations(Shell& shell, Menu& menu) {
  NewCircle made(shell);
  OperationGroupHooks hooks;
  hooks.onChoose = [](Shell& shell, OperationGroupState& state, int item) {
    if (item == kRadiusEntryItem) CentrePointer(shell);
    ClearEntry(shell, state.textBuffer);
  };
  hooks.action = [&made](Shell& shell, OperationGroupState& state) {
    switch (state.activeItem) {
      case 1:
        PulledRadius(shell, state, made);
        return;
      case kRadiusEntryItem:
        TypedRadius(shell, state, made);
        return;
      case 3:
        ThroughPoint(shell, state, made);
        return;
      default:
        return;
    }
  };
  hooks.finish = [&made](Shell& shell, OperationGroupState& state) {
    if (made.definition == Definition::NoDefinition) return;
    AddToFigure(shell, made.circle);
    made.circle = nullptr;
    made.definition = Definition::NoDefinition;
    ClearPicks(state.picks);
    SetMessage(shell.display, "Choose another CIRCLE operation or click on EXIT.",
               shell.messageBox);
  };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
