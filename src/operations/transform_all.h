#pragma once
#include "hypmath/build_types.h"
#include "objects/object_context.h"
#include "objects/object_list.h"

namespace gyro {

// Moves the whole figure: every object is hidden, newest first, and handed the
// transformation (only free points and free ideal points change), then every object is shown
// again (ShowAllObjects). Newest first, each object is erased before anything it is built
// from moves.
void TransformAll(ObjectContext& context, ObjectList& objectList, const Transformation& t);

}  // namespace gyro
