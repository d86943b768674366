#pragma once
// Lines, segments and rays whose carrying circle is so large that on the screen the arc cannot
// be told from its chord are drawn and hit-tested as that chord. Such circles come from lines
// that pass near the centre of the disk (two points on one diameter almost never lie exactly
// on it after rounding): their centre lies 1e12 or more away, and the arc computed about it
// would carry that size times the unit in the last place as its error, which is whole pixels
// in the drawing and more than the hit threshold in the test. The chord comes from the ends,
// which are accurate.
#include "display/display.h"
#include "display/drawn_shapes.h"
#include "hypmath/build_types.h"
#include "hypmath/line_through_points.h"

namespace gyro {

// Whether the geodesic with these ideal ends departs from its chord by less than half a
// pixel of this display. With sin t = |e1 - e2|/2 and cos t = |e1 + e2|/2 the arc's largest
// departure is sin t cos t / (1 + sin t). Less than half a pixel, every point of the arc rounds
// to the pixel of the chord or to its neighbour, so the two cannot be told apart.
bool LooksStraight(const Display& display, ExtComplex end1, ExtComplex end2);

// The Euclidean distance from m to the straight line through p and q (p != q).
Real DistanceToStraightLine(ExtComplex m, ExtComplex p, ExtComplex q);

// The part of a line from `from` to `to`: a segment, or a ray from its vertex to its ideal end.
// Near the pointer m when m lies within the hit distance of its carrying line: the circle, or
// the straight line when that looks straight or is a diameter. (Whether m also lies between
// the ends is the caller's test.)
struct GeodesicPiece {
  ExtComplex from, to;
  LineCircleResult<Real> carrying;
};
GeodesicPiece PieceBetween(ExtComplex from, ExtComplex to);
bool NearCarryingLine(const Display& display, const GeodesicPiece& piece, ExtComplex m);
// Drawn as the chord when the carrying line looks straight, otherwise as the geodesic arc;
// what is drawn is noted in noted, when given.
void DrawPiece(Display& display, const GeodesicPiece& piece, DrawnShapes* noted = nullptr);

}  // namespace gyro
