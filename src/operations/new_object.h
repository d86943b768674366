#pragma once
// Putting a newly constructed object into the figure.
#include <vector>

#include "objects/construction_object.h"
#include "shell/shell_state.h"

namespace gyro {

// A parents list holding the objects first to last (ListAdd inserts at the head).
ObjectList NewParents(const std::vector<ConstructionObject*>& parents);

// Shows the object and puts it at the head of the object list, which owns it from then on.
void AddNewObject(Shell& shell, ConstructionObject* object);

}  // namespace gyro
