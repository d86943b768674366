#pragma once
// What a measurement measures, computed from its parents' geometry whenever it is asked: the
// values the panel writes, and the angles the drawing marks, each with its vertex and the
// directions of its two sides there.
#include <array>

#include "hypmath/angle_measures.h"
#include "objects/construction_object.h"

namespace gyro {

// An angle at a vertex in the disk, from the unit direction from to the unit direction to.
struct MarkedAngle {
  ExtComplex vertex = ComplexUndefined<Real>();
  ExtComplex from = ComplexUndefined<Real>();
  ExtComplex to = ComplexUndefined<Real>();
  Real degrees = Real(0);
};

struct MeasurementValues {
  // False where the measure does not exist (coincident points, lines that do not meet, a
  // parent without geometry); nothing else is then set.
  bool defined = false;
  Real degrees = Real(0);  // Angle, LineAngle, Parallelism (the angle of parallelism)
  Real distance = Real(0);  // Parallelism
  TriangleMeasuresOf<Real> triangle{};
  CircleMeasuresOf<Real> circle{};
  // Where a label without an angle stands: a triangle's inside, a circle's centre, the
  // point of an angle of parallelism.
  ExtComplex labelPlace = ComplexUndefined<Real>();
  // The angles drawn, in order; a triangle's are its vertices', none at an ideal vertex.
  std::array<MarkedAngle, 3> marks{};
  int markCount = 0;
  std::array<int, 3> markVertex{};  // for a triangle: which vertex each mark is at
};

// Undefined for an object that is not a measurement.
MeasurementValues Measure(const ConstructionObject* measurement);

}  // namespace gyro
