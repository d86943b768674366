#include "operations/item_picks.h"

namespace gyro {

bool PickTwo(Shell& shell, OperationGroupState& state, int firstKind, int secondKind) {
  switch (SelectTwo(shell, state.picks[0], state.picks[1], state.escFlag, firstKind, secondKind)) {
    case kSelectBothFilled:
      return true;
    case kSelectEscFirst:
      CancelOperation(state);
      return false;
    case kSelectEscSecond:
      state.picks[0] = nullptr;
      state.escFlag = false;
      return false;
    default:
      return false;
  }
}

}  // namespace gyro
