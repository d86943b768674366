#include "objects/line_seg_object.h"

#include "display/drawing_primitives.h"
#include "display/world_window.h"
#include "hypmath/cmatrix.h"
#include "hypmath/generators.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/geometry_queries.h"

namespace gyro {

LineSegObject::LineSegObject(ObjectContext& context, ObjectList parents, Definition definition,
                             std::string_view name)
    : ConstructionObject(context, ObjectKind::LineSeg, parents, definition,
                         name.empty() ? ParentNamesJoined(parents) : std::string(name),
                         Colour::White) {}

LineSegObject::~LineSegObject() = default;

void LineSegObject::Transform(const Transformation&) {}

bool LineSegObject::IsNear() {
  const ExtComplex a = Position(FirstParent());
  const ExtComplex b = Position(SecondParent());
  if (!IsFinite(a) || !IsFinite(b)) return false;
  if (CModSq(CSub(a, b)) <= Real(0.0001L)) return false;
  const auto carrying = LineCircle(Bracket(PointGenerator(a), PointGenerator(b)));
  if (!IsFinite(carrying.Centre)) return false;
  const ExtComplex m = PointerPosition(Context().display);
  const Real length = EuclidDistance(a, b);
  return Abs(EuclidDistance(a, carrying.Centre) - EuclidDistance(m, carrying.Centre)) <
             Real(0.02L) &&
         EuclidDistance(a, m) < length && EuclidDistance(b, m) < length;
}

void LineSegObject::Draw() {
  BeginDraw();
  const ExtComplex a = Position(FirstParent());
  const ExtComplex b = Position(SecondParent());
  if (IsFinite(a) && IsFinite(b)) DrawSegmentArc(Context().display, a, b);
  EndDraw();
}

}  // namespace gyro
