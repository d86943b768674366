#include "operations/object_info_panel.h"

#include <string>

#include "display/conversions.h"
#include "display/menu.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/circle_object.h"
#include "objects/geometry_queries.h"
#include "objects/measurement_values.h"
#include "shell/drawn_menu.h"

namespace gyro {
namespace {

constexpr int kDistanceLine = 10;
const std::string kBlank(11, ' ');
const std::string kTheta = "\xE9";  // Θ in code page 437

void SetLine(Shell& shell, int line, const std::string& text) {
  SetMessage(shell.display, text, MenuItem(line, shell.panel));
}

void BlankLines(Shell& shell, int from) {
  for (int line = from; line <= 9; ++line) SetLine(shell, line, kBlank);
}

std::string Number(Real x) { return RealToText(x, 0, 3); }

// Ideal points and end points of lines lie on the boundary circle, however their places
// round; so does any point whose place is not inside the disk.
bool OnBoundary(const ConstructionObject* point) {
  const ExtComplex z = Position(point);
  if (!IsFinite(z)) return false;
  const Definition definition = point->GetDefinition();
  return point->GetKind() == ObjectKind::IdealPoint ||
         definition == Definition::EndPoint1ofLine ||
         definition == Definition::EndPoint2ofLine || !InsideUnitDisk(z);
}

// From the centre to the boundary circle is infinitely far.
std::string RadiusText(const ConstructionObject* point) {
  return Number(OnBoundary(point) ? InfiniteReal<Real>() : PolarRadius(Position(point)));
}

std::string ThetaText(ExtComplex z) { return Number(PolarTheta(z)); }

std::string NameOf(const ConstructionObject* object) {
  return object != nullptr ? object->GetName() : std::string();
}

// Far out, rounding can make two points of the disk seem to lie beyond each other's
// boundary, which leaves the distance without a value; they are then as far apart as the
// real type can tell, not 0 apart.
Real DistanceBetween(const ConstructionObject* p, const ConstructionObject* q) {
  if (OnBoundary(p) || OnBoundary(q)) return InfiniteReal<Real>();
  const Real d = HypDistance(Position(p), Position(q));
  return IsNotANumber(d) ? InfiniteReal<Real>() : d;
}

// The remembered point, unless it has left the figure: it is then none.
const ConstructionObject* RememberedPoint(Shell& shell) {
  ObjectList walk = shell.objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    const ConstructionObject* object = ListCurrent(walk);
    if (object == shell.rememberedPoint) {
      return object->GetKind() == ObjectKind::Point ? object : nullptr;
    }
  }
  return nullptr;
}

// Line 10: the distance from the point described before to this one.
void UpdateDistance(Shell& shell, const ConstructionObject* point) {
  if (!IsFinite(Position(point))) return;
  const ConstructionObject* before = RememberedPoint(shell);
  if (before == point) return;
  if (before != nullptr && IsFinite(Position(before))) {
    SetLine(shell, kDistanceLine,
            "Distance between " + before->GetName() + " and " + point->GetName() + ": " +
                Number(DistanceBetween(point, before)));
  } else if (before != nullptr) {
    // The line would still name the point with the value it had when it was there.
    SetLine(shell, kDistanceLine, "No Distance");
  }
  shell.rememberedPoint = point;
}

void DescribePoint(Shell& shell, const ConstructionObject* point) {
  SetLine(shell, 1, "Point Name: " + point->GetName());
  SetLine(shell, 2, "Radius:  " + RadiusText(point));
  SetLine(shell, 3, kTheta + ":       " + ThetaText(Position(point)));
  BlankLines(shell, 4);
  UpdateDistance(shell, point);
}

void DescribeIdealPoint(Shell& shell, const ConstructionObject* ideal) {
  SetLine(shell, 1, "Ideal Point Name: " + ideal->GetName());
  SetLine(shell, 2, kTheta + ":       " + ThetaText(Position(ideal)));
  BlankLines(shell, 3);
}

void DescribeLine(Shell& shell, const ConstructionObject* line) {
  const LineGeometryValues geometry = LineGeometry(line);
  SetLine(shell, 1, "Line Name: " + line->GetName());
  SetLine(shell, 2, "Ideal point1 " + kTheta + ": " + ThetaText(geometry.End1));
  SetLine(shell, 3, "Ideal point2 " + kTheta + ": " + ThetaText(geometry.End2));
  BlankLines(shell, 4);
}

// Lines first to first + 3: the heading, the end point's name, radius and angle.
void DescribeEndPoint(Shell& shell, int first, const char* heading,
                      const ConstructionObject* end) {
  SetLine(shell, first, heading);
  SetLine(shell, first + 1, "Name:    " + NameOf(end));
  SetLine(shell, first + 2, "Radius:  " + RadiusText(end));
  SetLine(shell, first + 3, kTheta + ":       " + ThetaText(Position(end)));
}

void DescribeLineSeg(Shell& shell, const ConstructionObject* segment) {
  SetLine(shell, 1, "Line Segment Name: " + segment->GetName());
  DescribeEndPoint(shell, 2, "END POINT 1", segment->FirstParent());
  DescribeEndPoint(shell, 6, "END POINT 2", segment->SecondParent());
}

// Lines 2 to 5, indented: the heading and the point's name, radius and angle.
void DescribeCentreOrVertex(Shell& shell, const char* heading, const ConstructionObject* point) {
  SetLine(shell, 2, heading);
  SetLine(shell, 3, "   Name:     " + NameOf(point));
  SetLine(shell, 4, "   Radius:   " + RadiusText(point));
  SetLine(shell, 5, "   " + kTheta + ":        " + ThetaText(Position(point)));
}

// A circle shows no name. An undefined radius or a circle without a centre leaves those
// lines as they were.
void DescribeCircle(Shell& shell, const ConstructionObject* circle) {
  const Real factor = RadiusFactor(circle);
  if (!(factor == Real(-1))) SetLine(shell, 1, "Circle Radius: " + Number(Ln(factor)));
  const ConstructionObject* centre = static_cast<const CircleObject*>(circle)->CentreObject();
  if (centre != nullptr) DescribeCentreOrVertex(shell, "CENTER", centre);
  BlankLines(shell, 6);
}

void DescribeRay(Shell& shell, const ConstructionObject* ray) {
  SetLine(shell, 1, "Ray Name: " + ray->GetName());
  DescribeCentreOrVertex(shell, "VERTEX", ray->SecondParent());
  BlankLines(shell, 6);
}

// An infinite side is written as such, not as the largest number.
std::string LengthText(Real length, bool infinite) {
  return infinite ? std::string("infinite") : Number(length);
}

std::string ParentName(const ConstructionObject* measurement, int index) {
  ObjectList walk = measurement->GetParents();
  for (int k = 0; k < index && !ListAtEnd(walk); ++k) ListNext(walk);
  return ListAtEnd(walk) ? std::string() : NameOf(ListCurrent(walk));
}

// A triangle's angles, their sum, the defect and the area first; its sides and perimeter in
// the two lines that remain.
void DescribeTriangle(Shell& shell, const ConstructionObject* triangle,
                      const TriangleMeasuresOf<Real>& m) {
  for (int k = 0; k < 3; ++k) {
    SetLine(shell, 2 + k, "Angle " + ParentName(triangle, k) + ": " + Number(m.angles[k]));
  }
  SetLine(shell, 5, "Sum:    " + Number(m.sum));
  SetLine(shell, 6, "Defect: " + Number(m.defect));
  SetLine(shell, 7, "Area:   " + Number(m.area));
  SetLine(shell, 8, "Sides: " + LengthText(m.sides[0], m.sideInfinite[0]) + " " +
                        LengthText(m.sides[1], m.sideInfinite[1]) + " " +
                        LengthText(m.sides[2], m.sideInfinite[2]));
  SetLine(shell, 9, "Perimeter: " + LengthText(m.perimeter, m.perimeterInfinite));
}

void DescribeMeasurement(Shell& shell, const ConstructionObject* measurement) {
  const MeasurementValues values = Measure(measurement);
  SetLine(shell, 1, "Measure: " + measurement->GetName());
  if (!values.defined) {
    SetLine(shell, 2, "Undefined");
    BlankLines(shell, 3);
    return;
  }
  int next = 2;
  switch (measurement->GetKind()) {
    case ObjectKind::Angle:
    case ObjectKind::LineAngle:
      SetLine(shell, next++, "Angle:  " + Number(values.degrees));
      break;
    case ObjectKind::Triangle:
      DescribeTriangle(shell, measurement, values.triangle);
      return;
    case ObjectKind::CircleSize:
      SetLine(shell, next++, "Radius: " + Number(values.circle.radius));
      SetLine(shell, next++, "Circumference: " + Number(values.circle.circumference));
      SetLine(shell, next++, "Area:   " + Number(values.circle.area));
      break;
    case ObjectKind::Parallelism:
      SetLine(shell, next++, "Distance: " + Number(values.distance));
      SetLine(shell, next++, "Angle of parallelism:");
      SetLine(shell, next++, "        " + Number(values.degrees));
      break;
    default:
      break;
  }
  BlankLines(shell, next);
}

}  // namespace

void ShowObjectInfo(Shell& shell, const ConstructionObject* object) {
  if (object == nullptr) return;
  switch (object->GetKind()) {
    case ObjectKind::Point:
      DescribePoint(shell, object);
      break;
    case ObjectKind::IdealPoint:
      DescribeIdealPoint(shell, object);
      break;
    case ObjectKind::Line:
      DescribeLine(shell, object);
      break;
    case ObjectKind::LineSeg:
      DescribeLineSeg(shell, object);
      break;
    case ObjectKind::Circle:
      DescribeCircle(shell, object);
      break;
    case ObjectKind::Ray:
      DescribeRay(shell, object);
      break;
    default:
      DescribeMeasurement(shell, object);
      break;
  }
  DrawMenuUnlessDrawn(shell.display, shell.panel, shell.panelDrawn);
}

}  // namespace gyro
