/*
 * Draws, hit-tests and resizes a hyperbolic circle. Drawing and hit testing ask EuclideanCircle
 * for a centre and radius, and do nothing when the centre is not finite or the radius is -1.
 * SetRadius hides the old picture, replaces the stored factor, drops computed geometry and shows
 * the result, in that order.
 */
#include "objects/circle_object.h"

#include "display/drawing_primitives.h"
#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/geometry_queries.h"
#include "objects/object_drawing.h"

namespace gyro {

CircleObject::CircleObject(ObjectContext& context, ObjectList parents, Definition definition,
                           Real radius, std::string_view name)
    : ConstructionObject(context, ObjectKind::Circle, parents, definition, name,
                         Colour::Lightgreen),
      radiusFactor_(Exp(radius)) {}

CircleObject::~CircleObject() = default;

void CircleObject::Transform(const Transformation&) {}

bool CircleObject::IsNear() {
  const EuclideanCircleValues circle = EuclideanCircle(this);
  if (!IsFinite(circle.Centre) || circle.Radius == Real(-1)) return false;
  const ExtComplex m = PointerPosition(Context().display);
  // The distance is to the curve, not the disk: with radius 0.5, a pointer 0.495 from the centre
  // hits and one at the centre does not.
  return Abs(EuclidDistance(m, circle.Centre) - circle.Radius) < Real(0.01L);
}

void CircleObject::Draw() {
  BeginDraw();
  if (!EraseAsDrawn()) {
    DrawnShapes& noted = NoteDrawing();
    const EuclideanCircleValues circle = EuclideanCircle(this);
    if (IsFinite(circle.Centre) && circle.Radius != Real(-1)) {
      DrawCircle(Context().display, circle.Centre, circle.Radius, &noted);
    }
  }
  EndDraw();
}

void CircleObject::SetRadius(Real r) {
  if (GetDefinition() != Definition::FixedRadius) return;
  const Real f = Exp(r);
  if (!IsFinite(f)) return;  // no circle has an infinite radius
  const bool changed = !(f == radiusFactor_);
  // Hiding precedes the assignment because a hidden Draw without kept shapes computes the circle
  // again and must still get the old one.
  if (changed) HideWithDescendants(this);
  radiusFactor_ = f;
  if (changed) StoredGeometryChanged(Context());
  ShowWithDescendants(this);
}

ConstructionObject* CircleObject::CentreObject() const {
  const Definition d = GetDefinition();
  if (d == Definition::FixedRadius || d == Definition::Center_PointOnCirc) return FirstParent();
  return nullptr;
}

}  // namespace gyro
