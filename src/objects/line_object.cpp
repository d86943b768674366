/*
 * Tests the pointer against a line and draws it, both from the ends and centre that the geometry
 * query answers. Each chooses between a circular arc and a straight segment by the same test, so a
 * line is picked in the shape it is drawn.
 */
#include "objects/line_object.h"

#include "display/drawing_primitives.h"
#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/geometry_queries.h"
#include "objects/straight_geodesics.h"

namespace gyro {

LineObject::LineObject(ObjectContext& context, ObjectList parents, Definition definition,
                       std::string_view name)
    : ConstructionObject(context, ObjectKind::Line, parents, definition,
                         name.empty() ? ParentNamesJoined(parents) : std::string(name),
                         Colour::White) {}

LineObject::~LineObject() = default;

// Nothing to move: the line stores no geometry and follows its parents.
void LineObject::Transform(const Transformation&) {}

bool LineObject::IsNear() {
  const LineGeometryValues line = LineGeometry(this);
  if (IsUndefined(line.Centre) || !IsFinite(line.End1) || !IsFinite(line.End2)) return false;
  Display& display = Context().display;
  const ExtComplex m = PointerPosition(display);
  if (IsInfinity(line.Centre) || LooksStraight(display, line.End1, line.End2)) {
    return DistanceToStraightLine(m, line.End1, line.End2) < Real(0.02L);
  }
  const Real radius = Sqrt(CModSq(CSub(line.End1, line.Centre)));
  // With radius 0.75, a pointer 0.76 from the centre is near, one 0.78 away is not.
  return Abs(radius - EuclidDistance(m, line.Centre)) < Real(0.02L);
}

void LineObject::Draw() {
  BeginDraw();
  if (EraseAsDrawn()) {
    // BeginDraw has already run, so this early way out needs its EndDraw too.
    EndDraw();
    return;
  }
  DrawnShapes& noted = NoteDrawing();
  const LineGeometryValues line = LineGeometry(this);
  Display& display = Context().display;
  if (IsFinite(line.End1) && IsFinite(line.End2)) {
    if (IsFinite(line.Centre) && !LooksStraight(display, line.End1, line.End2)) {
      // The shorter way round between the two ends is the part inside the disk.
      const Real degrees = Real(180) / Pi<Real>();
      const Real a1 = CArgPositive(CSub(line.End1, line.Centre)) * degrees;
      // The angle of the quotient is the signed turn from the first end, so a2 may pass 360: ends
      // at 350 and 10 degrees give 370.
      const Real a2 =
          a1 + CArg(CDiv(CSub(line.End2, line.Centre), CSub(line.End1, line.Centre))) * degrees;
      DrawArc(display, line.Centre, a1, a2, EuclidDistance(line.End1, line.Centre), &noted);
    } else if (IsFinite(line.Centre) || IsInfinity(line.Centre)) {
      DrawSegment(display, line.End1, line.End2, &noted);  // a diameter, or as good as one
    }
  }
  EndDraw();
}

}  // namespace gyro
