#pragma once
// The constructions done with generators and their bracket: intersections, midpoints,
// bisectors, and the Euclidean shape of a geodesic segment for drawing.
#include "hypmath/generators.h"
#include "hypmath/hyperbolic_measures.h"

namespace gyro {

// The point where two lines meet, or undefined when they are parallel or ultraparallel.
template <class R>
BasicExtComplex<R> IntersectLines(const BasicCMatrix<R>& line1, const BasicCMatrix<R>& line2) {
  const BasicCMatrix<R> c = Bracket(line1, line2);
  if (ReOf(MatDet(c)) > R(0)) return GeneratorPoint(c);
  return ComplexUndefined<R>();
}

// GeneratorPoint of the result is the hyperbolic midpoint of the two points.
template <class R>
BasicCMatrix<R> MidpointGenerator(const BasicCMatrix<R>& p, const BasicCMatrix<R>& q) {
  return MatAdd(NormalizePointGenerator(p), NormalizePointGenerator(q));
}

// The line of the points at equal distance from both.
template <class R>
BasicCMatrix<R> PerpBisectorGenerator(const BasicCMatrix<R>& p, const BasicCMatrix<R>& q) {
  return MatSub(NormalizePointGenerator(p), NormalizePointGenerator(q));
}

template <class R>
struct BisectorResult {
  BasicCMatrix<R> Sum, Difference;
};

// For lines that meet, both are the angle bisectors; otherwise exactly one of them has a
// determinant that is not negative and stands for no line.
template <class R>
BisectorResult<R> BisectorGenerators(const BasicCMatrix<R>& line1, const BasicCMatrix<R>& line2) {
  const BasicCMatrix<R> n1 = NormalizeLineGenerator(line1);
  const BasicCMatrix<R> n2 = NormalizeLineGenerator(line2);
  return {MatAdd(n1, n2), MatSub(n1, n2)};
}

// The Euclidean centre of the circle through p, q and r, or undefined when it would lie
// farther than 20 from the origin (nearly collinear points).
template <class R>
BasicExtComplex<R> Circumcentre(BasicExtComplex<R> p, BasicExtComplex<R> q, BasicExtComplex<R> r) {
  const BasicExtComplex<R> a = CSub(q, r);
  const BasicExtComplex<R> b = CSub(r, p);
  const BasicExtComplex<R> c = CSub(p, q);
  const BasicExtComplex<R> n =
      CAdd(CAdd(CScale(CModSq(p), a), CScale(CModSq(q), b)), CScale(CModSq(r), c));
  const BasicExtComplex<R> dn =
      CAdd(CAdd(CMul(CConj(p), a), CMul(CConj(q), b)), CMul(CConj(r), c));
  if (CModSq(n) > R(400) * CModSq(dn)) return ComplexUndefined<R>();
  if (IsInfinity(n)) return ComplexUndefined<R>();
  return CDiv(n, dn);
}

// How to draw the geodesic segment from p to q: straight from `from` to `to` (through the
// centre of the disk, on a very large circle, or with an undefined end, which draws
// nothing), or the arc about `centre` with `radius` from angle1 to angle2 in degrees.
// angle1 is in [0, 360); angle2 is reached along the shorter way, so it can lie below
// angle1 or above 360.
template <class R>
struct GeodesicSegmentShape {
  bool isArc = false;
  BasicExtComplex<R> from, to;
  BasicExtComplex<R> centre;
  R radius{};
  R angle1{};
  R angle2{};
};

// The segment lies on the circle through p, q and the inverse point 1/conj(p), which meets
// the unit circle at right angles.
template <class R>
GeodesicSegmentShape<R> SegmentArcGeometry(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  GeodesicSegmentShape<R> shape;
  shape.from = p;
  shape.to = q;
  BasicExtComplex<R> c = ComplexUndefined<R>();
  if (!CEqual(p, ComplexZero<R>()) && !IsUndefined(p) && !IsUndefined(q)) {
    c = Circumcentre(p, q, CDiv(ComplexOne<R>(), CConj(p)));
  }
  shape.centre = c;
  if (!IsFinite(c)) return shape;
  const BasicExtComplex<R> fromCentreToP = CSub(p, c);
  const R angle1 = CArgPositive(fromCentreToP) * R(180) / Pi<R>();
  const R angle2 = angle1 + CArg(CDiv(CSub(q, c), fromCentreToP)) * R(180) / Pi<R>();
  const R radius = EuclidDistance(c, p);
  // An end at infinity leaves no arc to draw; the straight form then draws nothing.
  if (!IsFinite(angle2) || !IsFinite(radius)) return shape;
  shape.isArc = true;
  shape.angle1 = angle1;
  shape.angle2 = angle2;
  shape.radius = radius;
  return shape;
}

}  // namespace gyro
