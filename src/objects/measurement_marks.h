#pragma once
// Where a measurement draws on the screen: a small arc at each angle it measures, and its
// values as labels with three decimals, beside the arcs or at the place the measure belongs
// to, moved in where they would reach past the rim, so that every label stays inside the
// disk. The drawing, the hit test and the export all follow the same plan, so an erase
// takes exactly what the drawing put there.
#include <string>
#include <vector>

#include "objects/measurement_values.h"
#include "objects/object_context.h"

namespace gyro {

// Screen pixels; angles in degrees counter-clockwise from the right, start <= end.
struct MarkArc {
  int x = 0, y = 0;
  int start = 0, end = 0;
  int radius = 0;
};

// The text is written with its top left corner at (left, top); the box holds what it draws,
// and pixels are the pixels writing it sets, kept so that it is drawn and erased by setting
// them again without laying out its strokes each time.
struct MarkLabel {
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
  std::vector<int> pixels;
};

struct MeasurementMarks {
  std::vector<MarkArc> arcs;
  std::vector<MarkLabel> labels;
};

inline constexpr int kMarkArcRadius = 20;

MeasurementMarks MarksOf(ObjectContext& context, ObjectKind kind, const MeasurementValues& values);

// The value as the panel and the labels write it.
std::string MeasureText(Real value);

}  // namespace gyro
