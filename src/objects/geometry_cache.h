#pragma once
// What the geometry queries answer, and the record in which an object keeps its answers
// while no stored geometry changes.
#include <cstdint>

#include "hypmath/build_types.h"

namespace gyro {

// The carrying line: two ideal ends and the Euclidean centre of the carrying circle
// (infinity for a diameter); all three undefined when there is no line.
struct LineGeometryValues {
  ExtComplex End1 = ComplexUndefined<Real>();
  ExtComplex End2 = ComplexUndefined<Real>();
  ExtComplex Centre = ComplexUndefined<Real>();
};

// The Euclidean image of a hyperbolic circle; centre undefined and radius -1 when undefined.
struct EuclideanCircleValues {
  ExtComplex Centre = ComplexUndefined<Real>();
  Real Radius = Real(-1);
};

// Each answer with the geometry generation it was computed under (0: none kept).
struct GeometryCache {
  std::uint64_t pointGeneration = 0;  // Position of a point, RayEnd of a ray
  ExtComplex point = ComplexUndefined<Real>();
  std::uint64_t lineGeneration = 0;
  LineGeometryValues line;
  std::uint64_t radiusGeneration = 0;
  Real radiusFactor = Real(-1);
  std::uint64_t circleGeneration = 0;
  EuclideanCircleValues circle;
};

}  // namespace gyro
