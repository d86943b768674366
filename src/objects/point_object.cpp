#include "objects/point_object.h"

#include "display/world_window.h"
#include "hypmath/disk_isometries.h"
#include "objects/geometry_queries.h"
#include "objects/object_drawing.h"

namespace gyro {

PointObject::PointObject(ObjectContext& context, ObjectList parents, ExtComplex position,
                         Definition definition, std::string_view name)
    : PointObject(context, ObjectKind::Point, Colour::Yellow, parents, position, definition, name) {
}

PointObject::PointObject(ObjectContext& context, ObjectKind kind, Colour colour, ObjectList parents,
                         ExtComplex position, Definition definition, std::string_view name)
    : ConstructionObject(context, kind, parents, definition, name, colour), position_(position) {}

PointObject::~PointObject() = default;

void PointObject::Transform(const Transformation& t) {
  if (GetDefinition() != Definition::Coordinate) return;
  const ExtComplex moved = ApplyTransformation(t, position_);
  // An isometry of the disk keeps a point finite; anything else would lose the point.
  if (!IsFinite(moved)) return;
  position_ = moved;
  StoredGeometryChanged(Context());
}

bool PointObject::IsNear() {
  const ExtComplex p = Position(this);
  if (!IsFinite(p)) return false;
  const ExtComplex m = PointerPosition(Context().display);
  return CModSq(CSub(p, m)) <= Real(0.0004L);
}

void PointObject::Draw() {
  const int c = BeginDraw();
  DrawPointAt(Position(this), c);
  EndDraw();
}

void PointObject::SetPosition(ExtComplex z) {
  if (GetDefinition() != Definition::Coordinate) return;
  MoveTo(z);
}

void PointObject::MoveTo(ExtComplex z) {
  // A free point at infinity or undefined could never be seen or picked again.
  if (!IsFinite(z) || CEqual(z, position_)) return;
  HideWithDescendants(this);
  position_ = z;
  StoredGeometryChanged(Context());
  ShowWithDescendants(this);
}

}  // namespace gyro
