/*
 * Draws and hit-tests the piece of a geodesic between two parent points, reading their positions
 * afresh on each call, so Transform has nothing to move. A parent without a finite position leaves
 * the segment undrawn and never near.
 */
#include "objects/line_seg_object.h"

#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/geometry_queries.h"
#include "objects/straight_geodesics.h"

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
  // Compares squares: ends no more than 0.01 apart make a segment that cannot be picked.
  if (CModSq(CSub(a, b)) <= Real(0.0001L)) return false;
  const ExtComplex m = PointerPosition(Context().display);
  const Real length = EuclidDistance(a, b);
  // The carrying line runs on past the ends, so the pointer must also be nearer to each end than
  // the ends are to each other. With a at 0 and b at 0.5, a pointer at 0.6 is refused.
  return NearCarryingLine(Context().display, PieceBetween(a, b), m) &&
         EuclidDistance(a, m) < length && EuclidDistance(b, m) < length;
}

void LineSegObject::Draw() {
  BeginDraw();
  if (!EraseAsDrawn()) {
    DrawnShapes& noted = NoteDrawing();
    const ExtComplex a = Position(FirstParent());
    const ExtComplex b = Position(SecondParent());
    if (IsFinite(a) && IsFinite(b)) DrawPiece(Context().display, PieceBetween(a, b), &noted);
  }
  EndDraw();
}

}  // namespace gyro
