#include "objects/ray_object.h"

#include "display/drawing_primitives.h"
#include "display/world_window.h"
#include "hypmath/cmatrix.h"
#include "hypmath/generators.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/geometry_queries.h"

namespace gyro {

RayObject::RayObject(ObjectContext& context, ObjectList parents, Definition definition,
                     std::string_view name)
    : ConstructionObject(context, ObjectKind::Ray, parents, definition,
                         name.empty() ? ParentNamesJoined(parents) : std::string(name),
                         Colour::White) {}

RayObject::~RayObject() = default;

void RayObject::Transform(const Transformation&) {}

bool RayObject::IsNear() {
  const ExtComplex vertex = Position(SecondParent());
  const ExtComplex end = RayEnd(this);
  if (!IsFinite(vertex) || !IsFinite(end)) return false;
  if (CModSq(CSub(vertex, end)) <= Real(0.0001L)) return false;
  const auto carrying = LineCircle(Bracket(PointGenerator(vertex), PointGenerator(end)));
  if (!IsFinite(carrying.Centre)) return false;
  const ExtComplex m = PointerPosition(Context().display);
  return Abs(EuclidDistance(vertex, carrying.Centre) - EuclidDistance(m, carrying.Centre)) <
             Real(0.02L) &&
         EuclidDistance(end, m) < EuclidDistance(vertex, end);
}

void RayObject::Draw() {
  BeginDraw();
  const ExtComplex vertex = Position(SecondParent());
  const ExtComplex end = RayEnd(this);
  if (IsFinite(vertex) && IsFinite(end)) DrawSegmentArc(Context().display, vertex, end);
  EndDraw();
}

}  // namespace gyro
