#pragma once
// How the items of every group react to the end of their picks.
#include <array>

#include "operations/operation_group_loop.h"

namespace gyro {

// SelectTwo into the first two pick slots. Esc during the first pick cancels the item; Esc
// during the second drops the first pick as well, so the next pass starts the item again at
// its first prompt. True when both slots are filled.
bool PickTwo(Shell& shell, OperationGroupState& state, int firstKind, int secondKind);

// Three different objects of the kind into the first three pick slots, each after its prompt,
// resuming at the first empty slot; a pick equal to an earlier one is dropped and asked for
// again. Esc during the first pick cancels the item; Esc later drops the picks made, so the
// item starts again at its first prompt. True when all three are filled.
bool PickThree(Shell& shell, OperationGroupState& state, int kind,
               const std::array<const char*, 3>& prompts);

}  // namespace gyro
