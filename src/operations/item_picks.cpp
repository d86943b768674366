/*
 * Collects the objects an item needs into the pick slots, which persist between calls, so false
 * can simply mean "not yet" and the item is called again.
 */
#include "operations/item_picks.h"

#include "display/world_window.h"

namespace gyro {

bool PickTwo(Shell& shell, OperationGroupState& state, int firstKind, int secondKind) {
  switch (SelectTwo(shell, state.picks[0], state.picks[1], state.escFlag, firstKind, secondKind)) {
    case kSelectBothFilled:
      return true;
    case kSelectEscFirst:
      CancelOperation(state);
      return false;
    case kSelectEscSecond:
      // The item stays active; only the pick and the flag are reset.
      state.picks[0] = nullptr;
      state.escFlag = false;
      return false;
    default:
      return false;
  }
}

bool PickThree(Shell& shell, OperationGroupState& state, int kind,
               const std::array<const char*, 3>& prompts) {
  if (!EnoughObjects(shell, kind, 3) || !PointerInDisk(shell.display)) return false;
  for (std::size_t k = 0; k < 3; ++k) {
    // Filled in an earlier call.
    if (state.picks[k] != nullptr) continue;
    SetMessage(shell.display, prompts[k], shell.messageBox);
    ConstructionObject* picked = SelectObj(shell, kind, state.escFlag);
    if (state.escFlag) {
      if (k == 0) {
        CancelOperation(state);
      } else {
        ClearPicks(state.picks);
        state.escFlag = false;
      }
      return false;
    }
    if (picked == nullptr) return false;  // the pointer left the disk
    for (std::size_t j = 0; j < k; ++j) {
      // Picking slot 0's object again at k = 1 leaves slot 1 empty, so the next call repeats the
      // second prompt.
      if (state.picks[j] == picked) return false;
    }
    state.picks[k] = picked;
    // The pick just made is kept for the next call.
    if (!PointerInDisk(shell.display)) return false;
  }
  return true;
}

}  // namespace gyro
