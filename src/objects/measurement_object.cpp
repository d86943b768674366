/*
 * Shows a measurement as arcs and text, and tells whether the pointer is on them. Drawing and hit
 * test both take their layout from Marks, which measures the parents and plans the marks only when
 * its kept copy is out of date. Draw passes each shape both to the screen and to the record from
 * NoteDrawing, and lays out nothing when EraseAsDrawn has already dealt with the drawing.
 */
#include "objects/measurement_object.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/drawing_primitives.h"
#include "display/world_window.h"

namespace gyro {
namespace {

constexpr int kNearPixels = 3;

// A parent without a name is replaced by its own parents' names, so an unnamed segment on P and Q
// adds PQ. CutName gets the finished string, with the kind's name at its front.
std::string MeasurementName(ObjectKind kind, const ObjectList& parents) {
  std::string names;
  ObjectList walk = parents;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    const ConstructionObject* parent = ListCurrent(walk);
    if (parent == nullptr) continue;
    names += parent->GetName().empty() ? ParentNamesJoined(parent->GetParents())
                                       : parent->GetName();
  }
  return CutName(std::string(KindName(kind)) + names);
}

}  // namespace

Definition MeasurementDefinition(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Angle:
      return Definition::VertexAngle;
    case ObjectKind::LineAngle:
      return Definition::TwoLines;
    case ObjectKind::Triangle:
      return Definition::ThreeVertices;
    case ObjectKind::CircleSize:
      return Definition::OfCircle;
    case ObjectKind::Parallelism:
      return Definition::PointAndLine;
    default:
      return Definition::NoDefinition;
  }
}

MeasurementObject::MeasurementObject(ObjectContext& context, ObjectKind kind, ObjectList parents,
                                     Definition definition, std::string_view name)
    : ConstructionObject(context, kind, parents, definition,
                         name.empty() ? MeasurementName(kind, parents) : std::string(name),
                         Colour::Lightmagenta) {}

MeasurementObject::~MeasurementObject() = default;

void MeasurementObject::Transform(const Transformation&) {}

const MeasurementMarks& MeasurementObject::Marks() const {
  ObjectContext& context = Context();
  // The kept marks hold only for the geometry generation they were computed in; without
  // keepComputedGeometry they are computed again on every call. Either way the result lands in
  // marks_, so a reference returned earlier sees the new contents.
  if (!context.keepComputedGeometry || marksGeneration_ != context.geometryGeneration) {
    marks_ = MarksOf(context, GetKind(), Measure(this));
    marksGeneration_ = context.geometryGeneration;
  }
  return marks_;
}

bool MeasurementObject::IsNear() {
  Display& display = Context().display;
  const ExtComplex m = PointerPosition(display);
  const int x = ScreenXOf(display, m);
  const int y = ScreenYOf(display, m);
  const MeasurementMarks& marks = Marks();
  for (const MarkLabel& label : marks.labels) {
    if (x >= label.left - kNearPixels && x <= label.right + kNearPixels &&
        y >= label.top - kNearPixels && y <= label.bottom + kNearPixels) {
      return true;
    }
  }
  for (const MarkArc& arc : marks.arcs) {
    const double distance = std::hypot(x - arc.x, y - arc.y);
    // Only a ring about the arc counts: with radius 20, distances from 17 to 23 pixels pass.
    if (std::fabs(distance - arc.radius) > kNearPixels) continue;
    // Screen y grows downwards, so the difference is taken as arc.y - y to get angles
    // counter-clockwise, as MarkArc has them.
    double angle = std::atan2(arc.y - y, x - arc.x) * 180 / std::acos(-1.0);
    if (angle < arc.start) angle += 360;
    if (angle <= arc.end + 5) return true;
  }
  return false;
}

namespace {

// An arc as one polyline of chords of at most 15 degrees, which at its radius lie within a
// pixel of it.
void DrawMarkArc(Graphics& graphics, const MarkArc& arc, DrawnShapes& noted) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  constexpr int kMostSteps = 24;  // a whole turn
  // Rounds up to whole chords: 40 degrees give 54 / 15 = 3 chords of about 13 degrees. An arc of 0
  // degrees would give none, so at least one is kept, and the upper limit keeps steps + 1 corners
  // within the array.
  const int steps = std::clamp((arc.end - arc.start + 14) / 15, 1, kMostSteps);
  ScreenPoint corners[kMostSteps + 1];
  for (int k = 0; k <= steps; ++k) {
    const double angle =
        (arc.start + (arc.end - arc.start) * k / static_cast<double>(steps)) * kDegree;
    const double dx = arc.radius * std::cos(angle), dy = arc.radius * std::sin(angle);
    // Each corner carries the rounded pixel and the exact position side by side.
    corners[k] = {arc.x + static_cast<int>(std::lround(dx)),
                  arc.y - static_cast<int>(std::lround(dy)), arc.x + dx, arc.y - dy};
  }
  graphics.Polyline(corners, steps + 1);
  noted.Polyline(corners, steps + 1);
}

}  // namespace

void MeasurementObject::Draw() {
  BeginDraw();
  if (!EraseAsDrawn()) {
    DrawnShapes& noted = NoteDrawing();
    Graphics& graphics = Context().display.graphics();
    const MeasurementMarks& marks = Marks();
    for (const MarkArc& arc : marks.arcs) DrawMarkArc(graphics, arc, noted);
    for (const MarkLabel& label : marks.labels) {
      // The text's pixels were worked out with the marks; screen and record must get the same ones
      // at the same place.
      graphics.CopyTextPixels(label.pixels, label.left, label.top, label.text);
      noted.TextPixels(label.pixels, label.left, label.top, label.text);
    }
  }
  EndDraw();
}

}  // namespace gyro
