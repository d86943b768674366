#pragma once
// The renaming item of the point and ideal point groups: pick one, then type its new name.
#include "objects/object_kind.h"
#include "operations/operation_group_loop.h"

namespace gyro {

struct RenamePrompts {
  const char* select;   // while picking
  const char* newName;  // while typing
};

// One pass of the item. A one-letter name that another point bears is refused and the entry
// stays open with the text; the point's own name is free while it is typed. Esc during the
// pick cancels the item; Esc during the name keeps the old name. While no entry is open the
// old name is marked used, so a new point never receives it.
void RenamePickedPoint(Shell& shell, OperationGroupState& state, ObjectKind kind,
                       const RenamePrompts& prompts);

}  // namespace gyro
