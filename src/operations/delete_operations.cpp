#include <array>

#include "objects/construction_object.h"
#include "objects/object_drawing.h"
#include "operations/destroy_everything.h"
#include "operations/figure_changes.h"
#include "operations/operation_group_loop.h"
#include "operations/operation_groups.h"

namespace gyro {
namespace {

constexpr int kEntireScreen = 7;
constexpr int kRefusalMilliseconds = 1000;

struct DeleteItem {
  int kind;  // a kind code of the object check
  const char* prompt;
  const char* refusal;
};

// Items 1 to 6.
constexpr std::array<DeleteItem, 6> kDeleteItems = {{
    {KindCode(ObjectKind::Point), "Select point to be destroyed with mouse",
     "This point has children. Pick another."},
    {KindCode(ObjectKind::IdealPoint), "Pick the ideal point to be destroyed",
     "This point has children. Pick another."},
    {KindCode(ObjectKind::Line), "Pick the line to be destroyed",
     "This line has children. Pick another."},
    {KindCode(ObjectKind::LineSeg), "Pick the line segment to be destroyed",
     "This line segment has children. Pick another."},
    {KindCode(ObjectKind::Circle), "Pick the circle to be destroyed",
     "This circle has children. Pick another."},
    {KindCode(ObjectKind::Ray), "Pick the ray to be destroyed",
     "This ray has children. Pick another."},
}};
// Item 8; nothing is built on a measurement.
constexpr int kMeasurementsItem = 8;
constexpr DeleteItem kDeleteMeasurement = {kAnyMeasurement,
                                           "Pick the measurement to be destroyed", ""};

// One pick of the item's kind; the object picked goes unless something is built from it.
void DeleteOne(Shell& shell, OperationGroupState& state, const DeleteItem& item) {
  const int kind = item.kind;
  if (!EnoughObjects(shell, kind, 1)) return;
  SetMessage(shell.display, item.prompt, shell.messageBox);
  ConstructionObject* picked = SelectObj(shell, kind, state.escFlag);
  if (picked == nullptr) return;
  if (!ListIsEmpty(picked->GetChildren())) {
    SetMessage(shell.display, item.refusal, shell.messageBox);
    shell.platform().Delay(kRefusalMilliseconds);
    return;
  }
  DeleteFromFigure(shell, picked);
}

void RunItem(Shell& shell, OperationGroupState& state) {
  const int item = state.activeItem;
  if (item >= 1 && item <= static_cast<int>(kDeleteItems.size())) {
    DeleteOne(shell, state, kDeleteItems[item - 1]);
  } else if (item == kMeasurementsItem) {
    DeleteOne(shell, state, kDeleteMeasurement);
  } else if (item == kEntireScreen) {
    // The group ends whether or not the user confirmed.
    DestroyEverything(shell);
    state.activeItem = -1;
    state.exitFlag = true;
  }
}

}  // namespace

// Deleting objects that nothing is built from, or everything. Objects react to the pointer
// only while a pick runs, so passes skip the object check.
void DeleteOperations(Shell& shell, Menu& menu) {
  OperationGroupHooks hooks;
  hooks.initialActiveItem = -1;
  hooks.checkObjectsEachPass = false;
  hooks.resetCancelledItem = false;
  hooks.action = RunItem;
  // A pick ended with Esc cancels the item at the end of the pass.
  hooks.finish = [](Shell& shell, OperationGroupState& state) {
    if (!state.escFlag) return;
    state.escFlag = false;
    SetMessage(shell.display, "Click LEFT on another DELETE operation, or RIGHT to move objects",
               shell.messageBox);
    state.activeItem = -1;
  };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
