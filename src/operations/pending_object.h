#pragma once
// The object an item has asked for, made by the group's finish step at the end of the pass.
#include <string>
#include <vector>

#include "objects/definition.h"
#include "operations/figure_changes.h"
#include "operations/operation_group_loop.h"

namespace gyro {

struct PendingObject {
  Definition definition = Definition::NoDefinition;  // none pending
  std::vector<ConstructionObject*> parents;          // first parent first
};

// The finish step of the groups whose objects are named after their parents: a pending
// object is made as a T with an empty name, shown and listed, the message box asks for the
// next operation, and the picks are cleared.
template <class T>
void FinishPendingObject(Shell& shell, OperationGroupState& state, PendingObject& pending,
                         const std::string& message) {
  if (pending.definition == Definition::NoDefinition) return;
  AddToFigure(shell,
               new T(shell.objectContext, ParentList(pending.parents), pending.definition, ""));
  SetMessage(shell.display, message, shell.messageBox);
  pending = PendingObject{};
  ClearPicks(state.picks);
}

}  // namespace gyro
