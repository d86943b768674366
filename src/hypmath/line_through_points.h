#pragma once
// The line through two points or ideal points, computed from the positions: each end is
// found from the point it lies beyond, as the end of a diameter seen from that point moved to
// the centre. The ends of the bracket of the two point generators carry, far from the
// centre, an error in direction of ulp / (1 - |p|^2), which near the rim moves the line by
// the square of the positions' own uncertainty; found this way an end is as good as the point
// next to it.
#include "hypmath/conformal_factors.h"
#include "hypmath/generators.h"

namespace gyro {

// The end of the line from `from` through `towards` that lies beyond `from`: seen with
// `from` moved to the centre, the line is the diameter through the image w of `towards`, and
// the end is -w/|w| moved back, (from - u)/(1 - conj(from) u) with u = w/|w|. An ideal
// point (on or outside the unit circle) is its own end.
template <class R>
BasicExtComplex<R> EndBeyond(BasicExtComplex<R> from, BasicExtComplex<R> towards) {
  if (!IsFinite(from) || !IsFinite(towards)) return ComplexUndefined<R>();
  if (!(OneMinusModSq(from) > R(0))) return CScale(R(1) / Sqrt(CModSq(from)), from);
  const BasicExtComplex<R> w = CDiv(CSub(towards, from), OneMinusConjProduct(from, towards));
  if (!IsFinite(w) || IsZero(w)) return ComplexUndefined<R>();
  const BasicExtComplex<R> u = CScale(R(1) / Sqrt(CModSq(w)), w);
  return CDiv(CSub(from, u), CSub(ComplexOne<R>(), CMul(CConj(from), u)));
}

// Which of the two places of a line are ideal points. An ideal point is its own end, taken
// as it stands, so that lines through one ideal point share that end exactly: the test that
// they are asymptotically parallel then needs no tolerance.
struct IdealPlaces {
  bool first = false;
  bool second = false;
};

// The two ends of the line through p and q, first beyond p and second beyond q, as
// LineThroughPoints finds them: both undefined when either is.
template <class R>
LineEndsResult<R> EndsOfLineThroughPoints(BasicExtComplex<R> p, BasicExtComplex<R> q,
                                    IdealPlaces ideal = {}) {
  const BasicExtComplex<R> undefined = ComplexUndefined<R>();
  if (!IsFinite(p) || !IsFinite(q) || CEqual(p, q)) return {undefined, undefined};
  const BasicExtComplex<R> end1 = ideal.first ? p : EndBeyond(p, q);
  const BasicExtComplex<R> end2 = ideal.second ? q : EndBeyond(q, p);
  if (!IsFinite(end1) || !IsFinite(end2)) return {undefined, undefined};
  return {end1, end2};
}

// The line through p and q, first end beyond p and second beyond q, with the Euclidean centre
// of its carrying circle: 2 e1 e2 / (e1 + e2), and infinity for a line through the centre of
// the disk (exactly when the bracket's d entry is 0, as for a line through 0 itself).
// Undefined for two coincident points.
template <class R>
LineCircleResult<R> LineThroughPoints(BasicExtComplex<R> p, BasicExtComplex<R> q,
                                      IdealPlaces ideal = {}) {
  const BasicExtComplex<R> undefined = ComplexUndefined<R>();
  const auto [end1, end2] = EndsOfLineThroughPoints(p, q, ideal);
  if (!IsFinite(end1)) return {undefined, undefined, undefined};
  const BasicMatrixEntries<R> x = MatSplit(BracketOfPointGenerators(p, q));
  if (IsZero(x.d)) return {end1, end2, ComplexInfinity<R>()};
  const BasicExtComplex<R> centre =
      CDiv(CScale(2, CMul(end1, end2)), CAdd(end1, end2));
  return {end1, end2, centre};
}

}  // namespace gyro
