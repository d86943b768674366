#pragma once
// The constructions done with generators and their bracket: intersections, midpoints,
// bisectors, and the Euclidean shape of a geodesic segment for drawing.
#include "hypmath/generators.h"
#include "hypmath/hyperbolic_measures.h"
#include "hypmath/line_through_points.h"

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

// The constructions on two points below know the determinant of their generator from the
// positions, through 1 - |p|^2, 1 - |q|^2 and 1 - conj(p) q: with N the normalised generators,
// det(N_p + N_q) = 2 + 2 cosh d = 4 |1 - conj(p) q|^2 / ((1 - |p|^2)(1 - |q|^2)),
// det(N_p - N_q) = 2 - 2 cosh d = -4 |p - q|^2 / ((1 - |p|^2)(1 - |q|^2)).
// Taken from the entries instead, these determinants cancel down to noise far from the
// centre (the entries grow like 1/(1 - |p|^2) while the determinants stay of the size of
// cosh d), which moved midpoints and bisectors of points at radius 14 by 0.03 and more.

// The hyperbolic midpoint of two points of the disk.
template <class R>
BasicExtComplex<R> MidpointOf(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  const R kp = OneMinusModSq(p);
  const R kq = OneMinusModSq(q);
  if (!(kp > R(0)) || !(kq > R(0))) return ComplexUndefined<R>();
  const R determinant = R(4) * (CModSq(OneMinusConjProduct(p, q)) / kp) / kq;
  return GeneratorPointOfDeterminant(
      MatAdd(NormalizedPointGenerator(p), NormalizedPointGenerator(q)), determinant);
}

// The perpendicular bisector of two points of the disk: ends and carrying circle.
template <class R>
LineCircleResult<R> PerpBisectorOf(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  const R kp = OneMinusModSq(p);
  const R kq = OneMinusModSq(q);
  if (!(kp > R(0)) || !(kq > R(0))) {
    return {ComplexUndefined<R>(), ComplexUndefined<R>(), ComplexUndefined<R>()};
  }
  const R excess = R(4) * (CModSq(CSub(p, q)) / kp) / kq;
  return LineCircleOfExcess(
      MatSub(NormalizedPointGenerator(p), NormalizedPointGenerator(q)), excess);
}

// The line generator of the line with ideal ends e1 and e2, scaled to determinant -1:
// [PG(e1), PG(e2)] has determinant -16 |e1 - e2|^4.
template <class R>
BasicCMatrix<R> NormalizedLineThroughEnds(BasicExtComplex<R> e1, BasicExtComplex<R> e2) {
  const R scale = R(4) * CModSq(CSub(e1, e2));
  if (!(scale > R(0))) return NoMatrix<R>();
  return MatScale(R(1) / scale, BracketOfPointGenerators(e1, e2));
}

// The point where the lines with ends (a, b) and (c, d) meet, computed with the centre of
// the disk where o is: the ends moved by the disk translation taking o to 0, the point moved
// back. With N1, N2 the normalised generators, det [N1, N2] = 4 (1 - cos^2 phi), phi the angle
// between the lines, and cos phi = (X^2 - Y^2) / P^2 for X = |a - c||b - d|,
// Y = |a - d||b - c|, P = |a - b||c - d|, taken from the ends. Undefined when they do not
// meet.
template <class R>
BasicExtComplex<R> IntersectionSeenFrom(BasicExtComplex<R> o, BasicExtComplex<R> a,
                                        BasicExtComplex<R> b, BasicExtComplex<R> c,
                                        BasicExtComplex<R> d) {
  const BasicExtComplex<R> away = CScale(-1, o);
  a = TranslateFromCentre(away, a);
  b = TranslateFromCentre(away, b);
  c = TranslateFromCentre(away, c);
  d = TranslateFromCentre(away, d);
  const R x = EuclidDistance(a, c) * EuclidDistance(b, d);
  const R y = EuclidDistance(a, d) * EuclidDistance(b, c);
  const R p = EuclidDistance(a, b) * EuclidDistance(c, d);
  const R p2 = p * p;
  const R determinant =
      R(4) * ((p2 - x * x + y * y) / p2) * ((p2 + x * x - y * y) / p2);
  if (!(determinant > R(0))) return ComplexUndefined<R>();
  return TranslateFromCentre(
      o, GeneratorPointOfDeterminant(
             Bracket(NormalizedLineThroughEnds(a, b), NormalizedLineThroughEnds(c, d)),
             determinant));
}

// The point of the line with ends e1 and e2 nearest the centre of the disk.
template <class R>
BasicExtComplex<R> NearestToCentre(BasicExtComplex<R> e1, BasicExtComplex<R> e2) {
  return CScale(R(1) / (R(2) + EuclidDistance(e1, e2)), CAdd(e1, e2));
}

// The point where the lines with ends (a, b) and (c, d) meet, or undefined. Seen from the
// centre of the disk, lines that meet far out are a few units in the last place wide and
// their brackets cancel; so the meeting point is first sought seen from the point of the
// shorter line nearest the centre, then again seen from where it was found, each time nearer
// the middle of the view.
template <class R>
BasicExtComplex<R> IntersectionOfLines(BasicExtComplex<R> a, BasicExtComplex<R> b,
                                       BasicExtComplex<R> c, BasicExtComplex<R> d) {
  const BasicExtComplex<R> start = CModSq(CSub(a, b)) < CModSq(CSub(c, d))
                                       ? NearestToCentre(a, b)
                                       : NearestToCentre(c, d);
  if (!IsFinite(start) || !(OneMinusModSq(start) > R(0))) return ComplexUndefined<R>();
  BasicExtComplex<R> meet = IntersectionSeenFrom(start, a, b, c, d);
  for (int view = 0; view < 3; ++view) {
    if (!IsFinite(meet) || !(OneMinusModSq(meet) > R(0))) break;
    const BasicExtComplex<R> again = IntersectionSeenFrom(meet, a, b, c, d);
    if (!IsFinite(again) || !(OneMinusModSq(again) > R(0))) break;
    meet = again;
  }
  return meet;
}

// The foot of the perpendicular from z, a point or an ideal point, to the line with ends e1
// and e2. Sent to the upper half-plane with e1 at 0 and e2 at infinity, the line is the
// imaginary axis and the foot of w is i|w|: the foot F is the point of the line with
// |F - e1| / |F - e2| = rho = |z - e1| / |z - e2|. With L = |e1 - e2| and u = e1 L / (e2 - e1)
// (the direction in which the line leaves e1, turned by the map), it is
// F = e1 (1 - rho L / (1 - rho u)), and from the other end F = e2 (1 - L / (rho - conj u)).
// Only distances and differences of the inputs enter, so far from the line, where z itself
// is known only roughly (its shadow on the line shrinks exponentially), and from an ideal
// point, the foot is as good as the line. Seen from z instead, a foot far from z lost all its
// digits. Undefined when z is an end of the line; a foot that rounding puts on the rim is
// kept inside.
template <class R>
BasicExtComplex<R> FootOfPerpendicular(BasicExtComplex<R> z, BasicExtComplex<R> e1,
                                       BasicExtComplex<R> e2) {
  if (!IsFinite(z) || !IsFinite(e1) || !IsFinite(e2)) return ComplexUndefined<R>();
  const R length = EuclidDistance(e1, e2);
  const R toFirst = EuclidDistance(z, e1);
  const R toSecond = EuclidDistance(z, e2);
  if (!(length > R(0)) || !(toFirst > R(0)) || !(toSecond > R(0))) {
    return ComplexUndefined<R>();
  }
  const BasicExtComplex<R> u = CDiv(CScale(length, e1), CSub(e2, e1));
  // From the end the foot lies nearer to, the ratio at most 1.
  const bool nearFirst = toFirst <= toSecond;
  const BasicExtComplex<R> end = nearFirst ? e1 : e2;
  const BasicExtComplex<R> turn = nearFirst ? u : CConj(u);
  const R ratio = nearFirst ? toFirst / toSecond : toSecond / toFirst;
  const BasicExtComplex<R> shrink = CDiv(MakeComplex(ratio * length, R(0)),
                                         CSub(ComplexOne<R>(), CScale(ratio, turn)));
  const BasicExtComplex<R> foot = CMul(end, CSub(ComplexOne<R>(), shrink));
  return IsFinite(foot) ? KeptInsideDisk(foot) : ComplexUndefined<R>();
}

// The perpendicular from the ideal point p to the line with ends e1 and e2. p is its own end,
// as it stands; the other end lies beyond the foot. Oriented as
// Bracket(PointGenerator(p), line generator) is, from the right of the line (going from e1
// to e2) to its left: p is the second end when it lies on the arc from e2 counter-clockwise
// to e1. Undefined when p is an end of the line.
template <class R>
LineCircleResult<R> PerpendicularFromIdealPoint(BasicExtComplex<R> p, BasicExtComplex<R> e1,
                                                BasicExtComplex<R> e2) {
  const BasicExtComplex<R> foot = FootOfPerpendicular(p, e1, e2);
  if (!IsFinite(foot)) {
    return {ComplexUndefined<R>(), ComplexUndefined<R>(), ComplexUndefined<R>()};
  }
  const bool onTheLeft = ImOf(CMul(CConj(CSub(p, e2)), CSub(e1, e2))) > R(0);
  return onTheLeft ? LineThroughPoints(foot, p, {false, true})
                   : LineThroughPoints(p, foot, {true, false});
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
