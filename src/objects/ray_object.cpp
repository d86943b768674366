/*
 * Hit-tests and draws a geodesic from the position of the second parent to the end that RayEnd
 * computes. No geometry is stored here: IsNear and Draw both ask for the two ends and build the
 * same piece from them.
 */
#include "objects/ray_object.h"

#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/geometry_queries.h"
#include "objects/straight_geodesics.h"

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
  const ExtComplex m = PointerPosition(Context().display);
  // The carrying line runs on beyond both ends, so the pointer must also lie closer to the end
  // than the vertex does. With vertex 0 and end 1, a pointer at 0.5 passes (0.5 < 1) and one at
  // -0.5 fails (1.5).
  return NearCarryingLine(Context().display, PieceBetween(vertex, end), m) &&
         EuclidDistance(end, m) < EuclidDistance(vertex, end);
}

void RayObject::Draw() {
  BeginDraw();
  if (!EraseAsDrawn()) {
    DrawnShapes& noted = NoteDrawing();
    const ExtComplex vertex = Position(SecondParent());
    const ExtComplex end = RayEnd(this);
    if (IsFinite(vertex) && IsFinite(end)) {
      DrawPiece(Context().display, PieceBetween(vertex, end), &noted);
    }
  }
  EndDraw();
}

}  // namespace gyro
