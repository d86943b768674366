/*
 * Polls the pointer, the buttons and the keys afresh on each pass and passes control to the
 * group's hooks. The order within a pass matters: items are polled before the action, so a choice
 * acts in its own pass, and the finish step runs before a history request is answered, so an
 * object the action left pending is already made by then. The steps communicate through
 * OperationGroupState, chiefly activeItem, and exitFlag is tested only between passes.
 */
#include "operations/operation_group_loop.h"

#include <algorithm>

#include "display/mouse_layer.h"
#include "shell/centre_pointer.h"
#include "shell/history_keys.h"
#include "shell/key_pending.h"
#include "shell/polar_readout.h"
#include "shell/screen_layout.h"
#include "shell/text_entry.h"

namespace gyro {
namespace {

constexpr int kExitItem = 10;

void WaitForLeftButtonUp(Display& display) {
  while (ButtonDown(display, 0)) {
  }
}

void PollItems(Shell& shell, Menu& menu, const OperationGroupHooks& hooks,
               OperationGroupState& state) {
  Display& display = shell.display;
  for (int i = 1; i <= 10; ++i) {
    TextBox& item = MenuItem(i, menu);
    if (!PointerInBox(display, item)) {
      SetHighlight(false, item);
      continue;
    }
    SetHighlight(true, item);
    if (ButtonDown(display, 0) || KeyPending(shell, kKeyEnter)) {
      // Waiting for the release keeps the click that chose the item from also counting as its
      // first click in the figure. When Enter chose it and the button is up, this returns at once.
      WaitForLeftButtonUp(display);
      state.activeItem = static_cast<std::int16_t>(i);
      ClearPicks(state.picks);
      const auto& centred = hooks.centrePointerOnChoosing;
      if (std::find(centred.begin(), centred.end(), i) != centred.end()) CentrePointer(shell);
      if (hooks.clearEntryOnChoosing) ClearEntry(shell, state.textBuffer);
      if (hooks.onChoose) hooks.onChoose(shell, state, i);
    }
  }
}

bool PicksUnderWay(const OperationGroupState& state) {
  return std::any_of(state.picks.begin(), state.picks.end(),
                     [](const ConstructionObject* pick) { return pick != nullptr; });
}

// A pick or entry half done is cancelled first, as Esc would: it may hold objects the step
// takes away.
void AnswerInGroup(Shell& shell, const OperationGroupHooks& hooks, OperationGroupState& state) {
  if (PicksUnderWay(state) || !state.textBuffer.empty()) {
    CancelOperation(state);
    ClearEntry(shell, state.textBuffer);
    // The loop's own change from -1 to 0 has already run in this pass, so it is repeated here;
    // otherwise the next pass would start with -1. Groups that switch it off stay at -1.
    if (hooks.resetCancelledItem) {
      SetMessage(shell.display, kBackToOperationsMessage, shell.messageBox);
      state.activeItem = 0;
    }
  }
  AnswerHistoryRequest(shell);
}

}  // namespace

void RunOperationGroup(Shell& shell, Menu& menu, const OperationGroupHooks& hooks) {
  Display& display = shell.display;
  OperationGroupState state;
  state.activeItem = hooks.initialActiveItem;
  // 0 and -1 stand for no menu item, so MenuItem must not be asked for them.
  if (state.activeItem > 0) SetHighlight(true, MenuItem(state.activeItem, menu));
  if (hooks.onEntry) hooks.onEntry(shell, state);
  DrawMenu(display, menu);
  WaitForLeftButtonUp(display);

  while (!state.exitFlag) {
    if (hooks.checkObjectsEachPass) RunObjectCheck(shell, hooks.checkMode);
    // The active item keeps the highlighted look it had when it was chosen.
    RefreshMenu(display, state.activeItem, menu);
    UpdatePolarReadout(shell);
    PollItems(shell, menu, hooks, state);
    if (KeyPending(shell, kKeyQ)) state.exitFlag = true;  // the rest of the pass still runs
    // EXIT skips the action, but the finish step below still runs, as it does after Q.
    if (state.activeItem == kExitItem) {
      state.exitFlag = true;
    } else if (hooks.action) {
      hooks.action(shell, state);
    }
    if (hooks.finish) hooks.finish(shell, state);
    if (hooks.resetCancelledItem && state.activeItem < 0) {
      SetMessage(display, kBackToOperationsMessage, shell.messageBox);
      state.activeItem = 0;
    }
    if (HistoryKeyClaimed(shell) || HistoryRequested(shell)) AnswerInGroup(shell, hooks, state);
    shell.history.Seal();
  }

  HideMenu(display, menu);
  shell.ActiveGroup = 0;
  SetMessage(display, kBackToOperationsMessage, shell.messageBox);
  WaitForLeftButtonUp(display);
}

}  // namespace gyro
