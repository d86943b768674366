#pragma once
// Objects are drawn straight onto the screen and erased by drawing again, in the background
// colour, what their last drawing put there (its geometry is not computed again), so every
// change is: hide with descendants, change, show with descendants.
#include "objects/construction_object.h"

namespace gyro {

// One object alone. Whoever shows objects one by one ends with RestoreMarks (redraw.h).
void Show(ConstructionObject* object);  // shown, then drawn
void Hide(ConstructionObject* object);  // not shown, then drawn in the background colour
// Every descendant once, each after all the objects that depend on it (children in list
// order, newest first), then the object itself, as one Redraw: point markers end on top of
// what passes through them.
void ShowWithDescendants(ConstructionObject* object);
void HideWithDescendants(ConstructionObject* object);
// Every object of the list, newest first, as one Redraw: repairs what erasing one object
// took from the others it shared pixels with.
void ShowAllObjects(ObjectContext& context, const ObjectList& objectList);

}  // namespace gyro
