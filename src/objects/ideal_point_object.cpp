/*
 * Draws and moves a point of the boundary circle; the place drawn comes from the geometry query,
 * so an end of a line follows that line, unless EraseAsDrawn answers true first.
 */
#include "objects/ideal_point_object.h"

#include "objects/geometry_queries.h"

namespace gyro {

IdealPointObject::IdealPointObject(ObjectContext& context, ObjectList parents, ExtComplex position,
                                   Definition definition, std::string_view name)
    : PointObject(context, ObjectKind::IdealPoint, Colour::Lightcyan, parents, position, definition,
                  name) {}

IdealPointObject::~IdealPointObject() = default;

void IdealPointObject::Draw() {
  const int c = BeginDraw();
  if (!EraseAsDrawn()) DrawPointAt(Position(this), c);
  EndDraw();
}

void IdealPointObject::SetPosition(ExtComplex z) { MoveTo(z); }

}  // namespace gyro
