#pragma once
// What a free object keeps of its own geometry (a free point's or ideal point's position, a
// fixed-radius circle's radius factor), taken and put back bit for bit without drawing, so
// that a move can be taken back exactly.
#include <optional>

#include "hypmath/build_types.h"

namespace gyro {

class ConstructionObject;

struct StoredGeometry {
  ExtComplex position{};
  Real radiusFactor{};
};

// Nothing for an object whose geometry all comes from its parents.
std::optional<StoredGeometry> StoredGeometryOf(const ConstructionObject* object);
// Stores the values without drawing; the caller hides before and shows after.
void RestoreStoredGeometry(ConstructionObject* object, const StoredGeometry& geometry);
// The same bits, so that a value that did not change is told from one that did.
bool SameStoredGeometry(const StoredGeometry& a, const StoredGeometry& b);

}  // namespace gyro
