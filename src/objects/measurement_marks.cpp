#include "objects/measurement_marks.h"

#include <algorithm>
#include <cmath>

#include "display/conversions.h"
#include "display/world_window.h"

namespace gyro {
namespace {

// A label stands inside its angle, on the middle of the arc, where the angle is wide enough
// for it to clear both sides (a circle about the label's middle through its corners fits
// between them); no nearer than just beyond the arc, and, for an angle too narrow to hold it
// within kFarthestInside, outside on the other side of the vertex.
constexpr int kNearestInside = kMarkArcRadius + 12;
constexpr int kFarthestInside = 70;
constexpr int kOutside = 24;

// An angle's screen direction in whole degrees, [0, 360).
int DegreesOf(ExtComplex direction) {
  const Real theta = PolarTheta(direction);
  const int degrees = static_cast<int>(std::lround(static_cast<double>(theta)));
  return degrees % 360;
}

// The arc from one side to the other the short way round.
MarkArc ArcOf(Display& display, const MarkedAngle& mark) {
  int start = DegreesOf(mark.from);
  int end = DegreesOf(mark.to);
  if ((end - start + 360) % 360 > 180) std::swap(start, end);
  if (end < start) end += 360;
  return {ScreenXOf(display, mark.vertex), ScreenYOf(display, mark.vertex), start, end,
          kMarkArcRadius};
}

// The label's box with its middle at (x, y), moved towards the disk's centre until all its
// corners lie inside the rim.
MarkLabel LabelAt(ObjectContext& context, int x, int y, const std::string& text) {
  Display& display = context.display;
  Graphics& graphics = display.graphics();
  const int width = context.labelPixels.Width(graphics, text);
  const int height = context.labelPixels.Height(graphics);
  const double cx = ScreenXOf(display, ComplexZero<Real>());
  const double cy = ScreenYOf(display, ComplexZero<Real>());
  const double rim = ScreenLength(display, Real(1)) - 2;
  double mx = x, my = y;
  // Descenders hang below the text's cell, by less than half its height.
  const double halfWidth = width / 2.0, up = height / 2.0, down = height;
  auto inside = [&](double px, double py) {
    const double corners[4][2] = {{px - halfWidth, py - up},
                                  {px + halfWidth, py - up},
                                  {px - halfWidth, py + down},
                                  {px + halfWidth, py + down}};
    for (const auto& c : corners) {
      if (std::hypot(c[0] - cx, c[1] - cy) > rim) return false;
    }
    return true;
  };
  const double length = std::hypot(mx - cx, my - cy);
  for (int step = 0; step < 1000 && !inside(mx, my) && length > 0; ++step) {
    mx -= (mx - cx) / length;
    my -= (my - cy) / length;
  }
  MarkLabel label;
  label.left = static_cast<int>(std::lround(mx - halfWidth));
  label.top = static_cast<int>(std::lround(my - up));
  label.right = label.left + width;
  label.bottom = label.top + height + height / 2;
  label.text = text;
  context.labelPixels.Pixels(graphics, label.left, label.top, text, label.pixels);
  return label;
}

// Beside the arc, in the middle of the angle or opposite it.
MarkLabel LabelBeside(ObjectContext& context, const MarkArc& arc, const std::string& text) {
  const double radian = std::acos(-1.0) / 180.0;
  double middle = (arc.start + arc.end) / 2.0 * radian;
  Graphics& graphics = context.display.graphics();
  const double half = std::hypot(context.labelPixels.Width(graphics, text),
                                 context.labelPixels.Height(graphics)) / 2;
  const double halfAngle = std::sin((arc.end - arc.start) / 2.0 * radian);
  double distance = halfAngle > 0 ? half / halfAngle : kFarthestInside + 1.0;
  if (distance > kFarthestInside) {
    middle += std::acos(-1.0);
    distance = kOutside;
  }
  distance = std::max(distance, distance == kOutside ? distance : double(kNearestInside));
  const int x = arc.x + static_cast<int>(std::lround(distance * std::cos(middle)));
  const int y = arc.y - static_cast<int>(std::lround(distance * std::sin(middle)));
  return LabelAt(context, x, y, text);
}

MarkLabel LabelOn(ObjectContext& context, ExtComplex place, int below, const std::string& text) {
  const Display& display = context.display;
  return LabelAt(context, ScreenXOf(display, place), ScreenYOf(display, place) + below, text);
}

}  // namespace

std::string MeasureText(Real value) { return RealToText(value, 0, 3); }

MeasurementMarks MarksOf(ObjectContext& context, ObjectKind kind, const MeasurementValues& values) {
  Display& display = context.display;
  MeasurementMarks marks;
  if (!values.defined) return marks;
  for (int k = 0; k < values.markCount; ++k) {
    const MarkArc arc = ArcOf(display, values.marks[k]);
    marks.arcs.push_back(arc);
    marks.labels.push_back(LabelBeside(context, arc, MeasureText(values.marks[k].degrees)));
  }
  switch (kind) {
    case ObjectKind::Angle:
    case ObjectKind::Parallelism:
      // An ideal vertex, or a point on the line: no arc, the value at the place.
      if (values.markCount == 0) {
        marks.labels.push_back(LabelOn(context, values.labelPlace, 12, MeasureText(values.degrees)));
      }
      break;
    case ObjectKind::Triangle:
      marks.labels.push_back(
          LabelOn(context, values.labelPlace, 0, "area " + MeasureText(values.triangle.area)));
      break;
    case ObjectKind::CircleSize:
      marks.labels.push_back(LabelOn(context, values.labelPlace, 12,
                                     "C=" + MeasureText(values.circle.circumference) +
                                         " A=" + MeasureText(values.circle.area)));
      break;
    default:
      break;
  }
  return marks;
}

}  // namespace gyro
