/*
 * Chooses between chord and arc for a geodesic, then draws or hit-tests it that way. PieceBetween
 * computes the carrying line once and keeps it with the ends; NearCarryingLine and DrawPiece make
 * the same choice from it, so the pointer hits what the screen shows.
 */
#include "objects/straight_geodesics.h"

#include "display/drawing_primitives.h"
#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"

namespace gyro {

namespace {

// The hit distance of lines, segments and rays, in world units.
const Real kHitDistance = Real(0.02L);

Real HalfPixel(const Display& display) {
  return Abs(WorldX(display, 1) - WorldX(display, 0)) / Real(2);
}

}  // namespace

bool LooksStraight(const Display& display, ExtComplex end1, ExtComplex end2) {
  if (!IsFinite(end1) || !IsFinite(end2)) return false;
  const Real sine = EuclidDistance(end1, end2) / Real(2);
  const Real cosine = Sqrt(CModSq(CAdd(end1, end2))) / Real(2);
  // Ends 1 and i give sine and cosine of about 0.707 and so a departure of about 0.293; opposite
  // ends 1 and -1 give cosine 0 and no departure.
  return sine * cosine / (Real(1) + sine) < HalfPixel(display);
}

Real DistanceToStraightLine(ExtComplex m, ExtComplex p, ExtComplex q) {
  const ExtComplex along = CSub(q, p);
  const ExtComplex offset = CSub(m, p);
  // |Im(offset conj(along))| / |along|: the height of m over the line.
  return Abs(ImOf(CMul(offset, CConj(along)))) / Sqrt(CModSq(along));
}

GeodesicPiece PieceBetween(ExtComplex from, ExtComplex to) {
  return {from, to, LineThroughPoints(from, to)};
}

bool NearCarryingLine(const Display& display, const GeodesicPiece& piece, ExtComplex m) {
  const LineCircleResult<Real>& line = piece.carrying;
  if (IsUndefined(line.Centre)) return false;
  if (IsInfinity(line.Centre) || LooksStraight(display, line.End1, line.End2)) {
    return DistanceToStraightLine(m, piece.from, piece.to) < kHitDistance;
  }
  // The piece's start lies on the carrying circle, so its distance from the centre serves as the
  // radius.
  return Abs(EuclidDistance(piece.from, line.Centre) - EuclidDistance(m, line.Centre)) <
         kHitDistance;
}

void DrawPiece(Display& display, const GeodesicPiece& piece, DrawnShapes* noted) {
  if (!IsFinite(piece.from) || !IsFinite(piece.to)) return;
  if (IsInfinity(piece.carrying.Centre) ||
      LooksStraight(display, piece.carrying.End1, piece.carrying.End2)) {
    DrawSegment(display, piece.from, piece.to, noted);
  } else {
    DrawSegmentArc(display, piece.from, piece.to, noted);
  }
}

}  // namespace gyro
