/*
 * Turns the parents of a measurement into its values and the places where they are shown. Measure
 * lists the parents in their order and picks a function by kind. That function returns with
 * defined unset when the parents or their geometry do not allow the measure; otherwise it fills in
 * the values and a label place, and AddMark appends the angles that can be drawn as arcs. Nothing
 * is kept between calls, so the result follows the parents' current positions.
 */
#include "objects/measurement_values.h"

#include <vector>

#include "objects/geometry_queries.h"

namespace gyro {
namespace {

// The order matters to the callers: the vertex of an angle is the second parent, and parallelism
// takes the point first and the line second.
std::vector<const ConstructionObject*> ParentsOf(const ConstructionObject* object) {
  std::vector<const ConstructionObject*> parents;
  ObjectList walk = object->GetParents();
  for (; !ListAtEnd(walk); ListNext(walk)) parents.push_back(ListCurrent(walk));
  return parents;
}

bool IsPointLike(const ConstructionObject* object) {
  return object != nullptr && (object->GetKind() == ObjectKind::Point ||
                               object->GetKind() == ObjectKind::IdealPoint);
}

bool IsIdeal(const ConstructionObject* object) {
  return object->GetKind() == ObjectKind::IdealPoint;
}

ExtComplex Direction(ExtComplex vertex, ExtComplex towards) {
  return UnitDirection(SeenFrom(vertex, towards));
}

// Leaves the mark out when either side has no finite direction; the measurement itself stays
// defined, as callers set that beforehand. One call adds at most one mark, so a triangle can fill
// three entries of marks and the other kinds one.
void AddMark(MeasurementValues& values, ExtComplex vertex, ExtComplex a, ExtComplex c,
             Real degrees) {
  const ExtComplex from = Direction(vertex, a);
  const ExtComplex to = Direction(vertex, c);
  if (!IsFinite(from) || !IsFinite(to)) return;
  values.marks[values.markCount++] = {vertex, from, to, degrees};
}

bool HasEnds(const LineGeometryValues& line) {
  return IsFinite(line.End1) && IsFinite(line.End2);
}

// The angle at the middle parent; an ideal vertex has angle 0 and no mark.
MeasurementValues MeasureAngle(const std::vector<const ConstructionObject*>& parents) {
  MeasurementValues values;
  if (parents.size() != 3 || !IsPointLike(parents[0]) || !IsPointLike(parents[1]) ||
      !IsPointLike(parents[2])) {
    return values;
  }
  const ExtComplex a = Position(parents[0]), b = Position(parents[1]), c = Position(parents[2]);
  // A side needs two different points, so an end that coincides with the vertex leaves the angle
  // undefined.
  if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c) || CEqual(a, b) || CEqual(c, b)) return values;
  values.labelPlace = b;
  // Defined but without a mark: MarksOf then writes the value at labelPlace instead of beside an
  // arc.
  if (IsIdeal(parents[1])) {
    values.defined = true;
    return values;
  }
  const std::optional<Real> angle = VertexAngle(a, b, c);
  if (!angle) return values;
  values.defined = true;
  values.degrees = *angle;
  AddMark(values, b, a, c, *angle);
  return values;
}

MeasurementValues MeasureLineAngle(const std::vector<const ConstructionObject*>& parents) {
  MeasurementValues values;
  if (parents.size() != 2) return values;
  const LineGeometryValues l1 = LineGeometry(parents[0]), l2 = LineGeometry(parents[1]);
  if (!HasEnds(l1) || !HasEnds(l2)) return values;
  const auto meeting = AngleBetweenLines(l1.End1, l1.End2, l2.End1, l2.End2);
  if (!meeting) return values;
  values.defined = true;
  values.degrees = meeting->degrees;
  values.labelPlace = meeting->where;
  // One side of the mark always runs towards the first line's End1; atFirstEnds chooses which end
  // of the second line bounds the angle with it.
  AddMark(values, meeting->where, l1.End1, meeting->atFirstEnds ? l2.End1 : l2.End2,
          meeting->degrees);
  return values;
}

MeasurementValues MeasureTriangleOf(const std::vector<const ConstructionObject*>& parents) {
  MeasurementValues values;
  if (parents.size() != 3) return values;
  ExtComplex z[3];
  bool ideal[3];
  for (int k = 0; k < 3; ++k) {
    if (!IsPointLike(parents[k])) return values;
    z[k] = Position(parents[k]);
    ideal[k] = IsIdeal(parents[k]);
  }
  // The ideal flags go along with the positions, since a vertex at infinity is measured
  // differently from an ordinary one.
  const auto m = MeasureTriangle(z, ideal);
  if (!m) return values;
  values.defined = true;
  values.triangle = *m;
  // The label stands at the mean of the vertices, inside the triangle on the screen too.
  values.labelPlace = CScale(Real(1) / Real(3), CAdd(CAdd(z[0], z[1]), z[2]));
  // The sides at vertex k run to the other two vertices: for k = 1 they are 0 and 2. An ideal
  // vertex gets no arc.
  for (int k = 0; k < 3; ++k) {
    if (ideal[k]) continue;
    const int before = values.markCount;
    AddMark(values, z[k], z[(k + 2) % 3], z[(k + 1) % 3], m->angles[k]);
    // Marks are numbered without gaps, so a mark's index can differ from its vertex. If vertex 0
    // is ideal and the others get marks, markVertex[0] is 1 and markVertex[1] is 2. Comparing the
    // count shows whether AddMark added anything.
    if (values.markCount > before) values.markVertex[before] = k;
  }
  return values;
}

MeasurementValues MeasureCircleOf(const std::vector<const ConstructionObject*>& parents) {
  MeasurementValues values;
  if (parents.size() != 1 || parents[0] == nullptr ||
      parents[0]->GetKind() != ObjectKind::Circle) {
    return values;
  }
  const Real factor = RadiusFactor(parents[0]);
  const EuclideanCircleValues circle = EuclideanCircle(parents[0]);
  // The logarithm below needs a factor above 0; written as a negation, the test also turns away a
  // value that fails every comparison, such as a NaN.
  if (!(factor > Real(0)) || !IsFinite(circle.Centre)) return values;
  values.defined = true;
  // MeasureCircle takes the logarithm of the factor, so a factor of 1 is measured as 0.
  values.circle = MeasureCircle(Ln(factor));
  values.labelPlace = circle.Centre;
  return values;
}

// The angle of parallelism is marked where it is: at the point, between the perpendicular
// to the line and the parallel towards the line's first end.
MeasurementValues MeasureParallelismOf(const std::vector<const ConstructionObject*>& parents) {
  MeasurementValues values;
  // An ideal point is refused here, unlike in the angle and triangle measures.
  if (parents.size() != 2 || parents[0] == nullptr ||
      parents[0]->GetKind() != ObjectKind::Point) {
    return values;
  }
  const ExtComplex p = Position(parents[0]);
  const LineGeometryValues line = LineGeometry(parents[1]);
  if (!IsFinite(p) || !HasEnds(line)) return values;
  const auto m = MeasureParallelism(p, line.End1, line.End2);
  if (!m) return values;
  values.defined = true;
  values.degrees = m->degrees;
  values.distance = m->distance;
  values.labelPlace = p;
  // A point on the line is its own foot and gives no direction for the perpendicular, so no arc is
  // added and MarksOf writes the value at the point.
  if (!CEqual(m->foot, p)) AddMark(values, p, m->foot, line.End1, m->degrees);
  return values;
}

}  // namespace

// A null object or a kind that measures nothing gives default values, the same as a measurement
// whose parents do not fit.
MeasurementValues Measure(const ConstructionObject* measurement) {
  if (measurement == nullptr) return {};
  const std::vector<const ConstructionObject*> parents = ParentsOf(measurement);
  switch (measurement->GetKind()) {
    case ObjectKind::Angle:
      return MeasureAngle(parents);
    case ObjectKind::LineAngle:
      return MeasureLineAngle(parents);
    case ObjectKind::Triangle:
      return MeasureTriangleOf(parents);
    case ObjectKind::CircleSize:
      return MeasureCircleOf(parents);
    case ObjectKind::Parallelism:
      return MeasureParallelismOf(parents);
    default:
      return {};
  }
}

}  // namespace gyro
