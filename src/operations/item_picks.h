#pragma once
// How the items of every group react to the end of their picks.
#include "operations/operation_group_loop.h"

namespace gyro {

// SelectTwo into the first two pick slots. Esc during the first pick cancels the item; Esc
// during the second drops the first pick as well, so the next pass starts the item again at
// its first prompt. True when both slots are filled.
bool PickTwo(Shell& shell, OperationGroupState& state, int firstKind, int secondKind);

}  // namespace gyro
