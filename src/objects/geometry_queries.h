#pragma once
// The geometry of every object, computed from its parents by its definition. Only free
// objects store geometry: a Coordinate point or ideal point its position, a FixedRadius circle
// its radius factor. Every other answer follows from the parents' answers, and is kept under
// the context's geometry generation so that, while nothing stored changes, each object's
// geometry is computed at most once (a figure whose points are each the midpoint of the two
// before would otherwise cost twice as much for every point added). The answers are exactly
// those of recomputing the whole chain.
//
// An impossible construction is undefined, and so is everything built on it. A query on no
// object, or on an object of another kind, is undefined too.
#include "objects/construction_object.h"

namespace gyro {

// Point and IdealPoint: a finite position, or undefined.
ExtComplex Position(const ConstructionObject* object);
// Line, and LineSeg (its carrying line).
LineGeometryValues LineGeometry(const ConstructionObject* object);
// Ray: its ideal end (or the other point, when that lies on the vertex), or undefined.
ExtComplex RayEnd(const ConstructionObject* object);
// Circle: e raised to the hyperbolic radius, or -1.
Real RadiusFactor(const ConstructionObject* object);
// Circle: its Euclidean centre and radius in the disk.
EuclideanCircleValues EuclideanCircle(const ConstructionObject* object);

}  // namespace gyro
