#pragma once
// Putting a new object into the figure and taking a rejected candidate out of it, as every
// construction group does.
#include <vector>

#include "objects/construction_object.h"
#include "shell/shell_state.h"

namespace gyro {

// A parents list that holds the objects in the order given, first parent first.
ObjectList ParentList(const std::vector<ConstructionObject*>& parents);

// Shows the new object and adds it at the head of the object list, which owns it from then on.
void AddToFigure(Shell& shell, ConstructionObject* object);

// Takes an object that nothing is built from out of the figure, as a step that can be taken
// back: it is hidden, a point's name goes back to the pool, the information panel forgets
// it, and the figure is drawn again. The reference is cleared.
void DeleteFromFigure(Shell& shell, ConstructionObject*& object);

// Moves the whole figure (TransformAll); the moves until the program next waits for a choice
// are one step.
void TransformFigure(Shell& shell, const Transformation& t);

// Hides a candidate that nothing is built from yet and deletes it; a point's name goes back to
// the pool. The information panel forgets it first, so no distance is measured from it.
// The figure is then drawn again, since the erase also took the pixels the candidate shared
// with other objects. The reference is cleared.
void RemoveCandidate(Shell& shell, ConstructionObject*& candidate);

}  // namespace gyro
