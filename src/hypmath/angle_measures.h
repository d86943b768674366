#pragma once
// Angles, triangles and circles of the disk model with curvature -1. Angles are taken at a
// point moved to the centre of the disk: a disk translation is conformal and its derivative
// at the point it moves to 0 is a positive real, so the directions of the geodesics there are
// the directions of the moved points, and nothing is measured along the curved arcs.
#include <optional>

#include "hypmath/conformal_factors.h"
#include "hypmath/disk_isometries.h"
#include "hypmath/geodesic_constructions.h"
#include "hypmath/hyperbolic_measures.h"

namespace gyro {

template <class R>
R DegreesFromRadians(R radians) {
  return radians * R(180) / Pi<R>();
}

// q seen from p with p moved to the centre, (q - p) / (1 - conj(p) q); q may be ideal.
template <class R>
BasicExtComplex<R> SeenFrom(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  return CDiv(CSub(q, p), OneMinusConjProduct(p, q));
}

// The angle at the vertex b, strictly inside the disk, between the geodesics towards a and
// towards c (points or ideal points), in degrees in [0, 180]; none when a or c lies on b.
template <class R>
std::optional<R> VertexAngle(BasicExtComplex<R> a, BasicExtComplex<R> b, BasicExtComplex<R> c) {
  if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c)) return std::nullopt;
  if (!(OneMinusModSq(b) > R(0)) || CEqual(a, b) || CEqual(c, b)) return std::nullopt;
  const BasicExtComplex<R> u = SeenFrom(b, a);
  const BasicExtComplex<R> v = SeenFrom(b, c);
  if (!IsFinite(u) || !IsFinite(v) || IsZero(u) || IsZero(v)) return std::nullopt;
  // The argument of v / u, without dividing: conj(u) v has it.
  const R angle = Abs(CArg(CMul(CConj(u), v)));
  if (!IsFinite(angle)) return std::nullopt;
  return DegreesFromRadians(angle);
}

template <class R>
struct LinesMeeting {
  BasicExtComplex<R> where;
  R degrees;  // the smaller angle, in [0, 90]
  bool atFirstEnds;  // between the first ends (a and c); between a and d otherwise
};

// Two lines given by their ideal ends; none when they do not meet (apart, asymptotic, or one
// line twice).
template <class R>
std::optional<LinesMeeting<R>> AngleBetweenLines(BasicExtComplex<R> a, BasicExtComplex<R> b,
                                                 BasicExtComplex<R> c, BasicExtComplex<R> d) {
  const BasicExtComplex<R> meet = IntersectionOfLines(a, b, c, d);
  if (!IsFinite(meet) || !(OneMinusModSq(meet) > R(0))) return std::nullopt;
  const std::optional<R> angle = VertexAngle(a, meet, c);
  if (!angle) return std::nullopt;
  const bool firstEnds = !(*angle > R(90));
  return LinesMeeting<R>{meet, firstEnds ? *angle : R(180) - *angle, firstEnds};
}

// The area of a triangle, pi minus its angle sum, from its vertices z and its angles in
// radians (0 at an ideal vertex). A large area is that difference; a small one would lose
// its digits to it, and is taken instead with the vertex of the largest angle moved to the
// centre: seen from there the others lie at p and q, in nearly opposite directions, and the
// area is 2 |arg(1 - p conj(q))|, with 1 - p conj(q) far from 0.
template <class R>
R TriangleArea(const BasicExtComplex<R> (&z)[3], const R (&radians)[3]) {
  const R difference = Pi<R>() - (radians[0] + radians[1] + radians[2]);
  if (difference > R(1)) return difference;
  int k = 0;
  for (int i = 1; i < 3; ++i) {
    if (radians[i] > radians[k]) k = i;
  }
  const BasicExtComplex<R> p = SeenFrom(z[k], z[(k + 1) % 3]);
  const BasicExtComplex<R> q = SeenFrom(z[k], z[(k + 2) % 3]);
  const BasicExtComplex<R> w = CSub(ComplexOne<R>(), CMul(p, CConj(q)));
  const R area = R(2) * Abs(CArg(w));
  return area > Pi<R>() ? Pi<R>() : area;
}

// ln(1 + u) for u > -1 with the digits of a small u: the rounding of 1 + u is divided out
// again (w - 1 is exact), a way that holds for any correctly rounded arithmetic.
template <class R>
R LnOnePlus(R u) {
  const R w = R(1) + u;
  if (w == R(1)) return u;
  return Ln(w) * (u / (w - R(1)));
}

// e^x - 1 with the digits of a small x, the same way.
template <class R>
R ExpMinusOne(R x) {
  const R w = Exp(x);
  if (w == R(1)) return x;
  const R wm1 = w - R(1);
  if (wm1 == R(-1)) return R(-1);
  return wm1 * (x / Ln(w));
}

// asinh x for x >= 0, as ln(1 + x + x^2 / (1 + sqrt(1 + x^2))): near 0 that is the
// logarithm of nearly 1, taken so that it keeps the digits of x.
template <class R>
R AreaSineOf(R x) {
  // Beyond about 1e18, 1 + x^2 is x^2 in either real type, and x^2 may leave the range.
  if (x > R(1e18L)) return Ln(R(2) * x);
  return LnOnePlus(x + x * x / (R(1) + Sqrt(R(1) + x * x)));
}

// The distance between two points as 2 asinh(|p - q| / sqrt((1 - |p|^2)(1 - |q|^2))), which
// keeps the digits of a short side that the logarithms of HypDistance cancel.
template <class R>
R SideLength(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  if (CEqual(p, q)) return R(0);
  const R chord = Sqrt(CModSq(CSub(p, q)));
  return R(2) * AreaSineOf(chord / (Sqrt(OneMinusModSq(p)) * Sqrt(OneMinusModSq(q))));
}

template <class R>
struct TriangleMeasuresOf {
  R angles[3];  // degrees; 0 at an ideal vertex
  R sum;        // degrees
  R defect;     // degrees, 180 - sum
  R area;       // pi - the angle sum in radians
  R sides[3];   // side k runs from vertex k to vertex k + 1; infinite where an end is ideal
  bool sideInfinite[3];
  R perimeter;
  bool perimeterInfinite;
};

// None when two vertices coincide (or a position is undefined).
template <class R>
std::optional<TriangleMeasuresOf<R>> MeasureTriangle(const BasicExtComplex<R> (&z)[3],
                                                     const bool (&ideal)[3]) {
  TriangleMeasuresOf<R> m{};
  for (int k = 0; k < 3; ++k) {
    if (!IsFinite(z[k])) return std::nullopt;
    if (CEqual(z[k], z[(k + 1) % 3])) return std::nullopt;
  }
  R radians[3] = {R(0), R(0), R(0)};
  for (int k = 0; k < 3; ++k) {
    m.angles[k] = R(0);
    if (ideal[k]) continue;
    const std::optional<R> angle = VertexAngle(z[(k + 2) % 3], z[k], z[(k + 1) % 3]);
    if (!angle) return std::nullopt;
    m.angles[k] = *angle;
    radians[k] = *angle * Pi<R>() / R(180);
  }
  m.area = (ideal[0] && ideal[1] && ideal[2]) ? Pi<R>() : TriangleArea(z, radians);
  m.defect = DegreesFromRadians(m.area);
  m.sum = R(180) - m.defect;
  m.perimeter = R(0);
  m.perimeterInfinite = false;
  for (int k = 0; k < 3; ++k) {
    const int next = (k + 1) % 3;
    m.sideInfinite[k] = ideal[k] || ideal[next];
    m.sides[k] = m.sideInfinite[k] ? R(0) : SideLength(z[k], z[next]);
    m.perimeterInfinite = m.perimeterInfinite || m.sideInfinite[k];
    m.perimeter = m.perimeter + m.sides[k];
  }
  if (m.perimeterInfinite) m.perimeter = R(0);
  return m;
}

// sinh x, from e^x - 1 so that a small x keeps its digits.
template <class R>
R HyperbolicSine(R x) {
  if (Abs(x) > R(1)) {
    const R e = Exp(x);
    return (e - R(1) / e) / R(2);
  }
  const R m = ExpMinusOne(x);
  return (m + m / (m + R(1))) / R(2);
}

template <class R>
struct CircleMeasuresOf {
  R radius;
  R circumference;  // 2 pi sinh r
  R area;           // 4 pi sinh^2(r / 2)
};

template <class R>
CircleMeasuresOf<R> MeasureCircle(R radius) {
  const R half = HyperbolicSine(radius / R(2));
  return {radius, R(2) * Pi<R>() * HyperbolicSine(radius), R(4) * Pi<R>() * half * half};
}

template <class R>
struct ParallelismOf {
  R distance;
  R degrees;  // 2 arctan(e^-d)
  BasicExtComplex<R> foot;  // of the perpendicular from the point
};

// The distance from p to the line with ideal ends e1 and e2, along the perpendicular, and
// the angle of parallelism of that distance; none for a point not strictly inside the disk.
template <class R>
std::optional<ParallelismOf<R>> MeasureParallelism(BasicExtComplex<R> p, BasicExtComplex<R> e1,
                                                   BasicExtComplex<R> e2) {
  if (!IsFinite(p) || !IsFinite(e1) || !IsFinite(e2) || !(OneMinusModSq(p) > R(0))) {
    return std::nullopt;
  }
  const BasicExtComplex<R> foot = FootOfPerpendicular(p, e1, e2);
  if (!IsFinite(foot)) return std::nullopt;
  const R d = SideLength(p, foot);
  if (!IsFinite(d)) return std::nullopt;
  return ParallelismOf<R>{d, DegreesFromRadians(R(2) * ArcTan(Exp(-d))), foot};
}

}  // namespace gyro
