/*
 * Reads, writes and compares the one value a free object keeps for itself. StoredGeometryOf leaves
 * the field that the kind does not use at zero. RestoreStoredGeometry goes by the kind alone, not
 * the definition, so the geometry must come from an object of the same kind: a circle's values
 * given to a point would replace its position with the default one.
 */
#include "objects/stored_geometry.h"

#include <cstring>
#include <type_traits>

#include "objects/circle_object.h"
#include "objects/point_object.h"

namespace gyro {

std::optional<StoredGeometry> StoredGeometryOf(const ConstructionObject* object) {
  switch (object->GetKind()) {
    case ObjectKind::Point:
    case ObjectKind::IdealPoint:
      if (object->GetDefinition() != Definition::Coordinate) return std::nullopt;
      return StoredGeometry{static_cast<const PointObject*>(object)->StoredPosition(), Real(0)};
    case ObjectKind::Circle:
      if (object->GetDefinition() != Definition::FixedRadius) return std::nullopt;
      return StoredGeometry{ExtComplex{},
                            static_cast<const CircleObject*>(object)->StoredRadiusFactor()};
    default:
      return std::nullopt;
  }
}

void RestoreStoredGeometry(ConstructionObject* object, const StoredGeometry& geometry) {
  switch (object->GetKind()) {
    case ObjectKind::Point:
    case ObjectKind::IdealPoint:
      static_cast<PointObject*>(object)->position_ = geometry.position;
      break;
    case ObjectKind::Circle:
      static_cast<CircleObject*>(object)->radiusFactor_ = geometry.radiusFactor;
      break;
    default:
      return;
  }
  StoredGeometryChanged(object->Context());
}

namespace {

// The 80-bit real fills 10 of its bytes; the rest is padding that copies need not keep.
constexpr std::size_t kRealBytes = std::is_same_v<Real, long double> ? 10 : sizeof(Real);

// Compares bytes, not values: 0.0 and -0.0 differ here although == calls them equal, and a NaN
// matches a NaN with the same bits.
bool SameBits(const Real& a, const Real& b) { return std::memcmp(&a, &b, kRealBytes) == 0; }

}  // namespace

bool SameStoredGeometry(const StoredGeometry& a, const StoredGeometry& b) {
  return a.position.kind == b.position.kind && SameBits(a.position.re, b.position.re) &&
         SameBits(a.position.im, b.position.im) && SameBits(a.radiusFactor, b.radiusFactor);
}

}  // namespace gyro
