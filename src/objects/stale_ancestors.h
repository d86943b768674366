#pragma once
// The order in which kept geometry is brought up to date. A figure can be a chain far deeper
// than the call stack could follow if each object's computation asked its parents, and they
// theirs, down to the free objects; so before an object is computed, its ancestors whose
// kept answers are stale are computed oldest first, with a stack of this walk's own.
#include "objects/construction_object.h"

namespace gyro {

// Computes every stale ancestor of the object (not the object itself), each after its
// parents, so that each of these computations, and then the object's, finds the answers it
// asks of its parents (and a perpendicular bisector those of its segment's points) kept. A
// segment's line is the exception: it is computed when asked, from its points kept by then.
// Nothing when no parent is stale.
void RefreshStaleAncestors(const ConstructionObject& object);

}  // namespace gyro
