#pragma once
// Generators: traceless matrices (i alpha, beta; conj beta, -i alpha) that stand for a point
// (determinant alpha^2 - |beta|^2 > 0), an ideal point (= 0) or a line (< 0). Any non-zero
// real multiple stands for the same object; -1 reverses the orientation of a line.
//
// "No generator" is no matrix (IsValid false, see cmatrix.h): a normalisation without a real
// scale factor gives it, and GeneratorPoint, LineEnds and LineCircle of it, or of any matrix
// that stands for no line where a line is asked for, answer undefined.
#include <limits>
#include <type_traits>

#include "hypmath/cmatrix.h"
#include "hypmath/conformal_factors.h"

namespace gyro {

// alpha^2 - |b|^2 from the entries a and b: the determinant of an exact generator.
template <class R>
R GeneratorDeterminant(const BasicMatrixEntries<R>& x) {
  const R alpha = ImOf(x.a);
  return alpha * alpha - CModSq(x.b);
}

template <class R>
BasicCMatrix<R> PointGenerator(BasicExtComplex<R> p) {
  const R t = CModSq(p) + R(1);
  const BasicExtComplex<R> beta = CScale(-2, CTimesI(p));
  return MatMake(MakeComplex(R(0), t), beta, CConj(beta), MakeComplex(R(0), -t));
}

// Bracket(PointGenerator(p), PointGenerator(q)) written out so that nothing cancels when p
// and q are close together near the rim: it is (i alpha, beta; conj beta, -i alpha) with
// alpha = 8 Im(p conj q) = 8 Im((p - q) conj q) and
// beta = 4 ((1 + |p|^2) q - (1 + |q|^2) p) = 4 ((q - p) - p q conj(q - p)).
template <class R>
BasicCMatrix<R> BracketOfPointGenerators(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  const BasicExtComplex<R> qp = CSub(q, p);
  const R alpha = R(-8) * ImOf(CMul(qp, CConj(q)));
  const BasicExtComplex<R> beta = CScale(R(4), CSub(qp, CMul(CMul(p, q), CConj(qp))));
  return MatMake(MakeComplex(R(0), alpha), beta, CConj(beta), MakeComplex(R(0), -alpha));
}

// The unit in the last place of 1 of the real type.
template <class R>
R UnitInLastPlace() {
  if constexpr (std::is_same_v<R, Real6>) {
    return R(1).NextUp() - R(1);
  } else {
    return R(std::numeric_limits<R>::epsilon());
  }
}

// How far below 0 a determinant may lie and still be taken for an ideal point: 1e-15, or
// rounding noise of the size of the entries when that is larger. The determinant of the
// generator of an ideal point carries an error of a few units in the last place of
// alpha^2 + |b|^2, which is far above 1e-15 with the 6-byte real, and with either real for
// large multiples of a generator.
template <class R>
R IdealPointTolerance(const BasicMatrixEntries<R>& x) {
  const R alpha = ImOf(x.a);
  const R noise = R(16) * UnitInLastPlace<R>() * (alpha * alpha + CModSq(x.b));
  return noise > R(1e-15L) ? noise : R(1e-15L);
}

// The fixed point of a generator whose determinant is known: b / (d - i sigma sqrt|D|), the
// root of c z^2 + (d - a) z - b = 0 in the closed disk, in the form that avoids
// cancellation. Callers that know D more accurately than the entries give it pass it here.
template <class R>
BasicExtComplex<R> GeneratorPointOfDeterminant(const BasicCMatrix<R>& generator,
                                               std::type_identity_t<R> determinant) {
  if (!IsValid(generator) || IsNotANumber(determinant)) return ComplexUndefined<R>();
  const BasicMatrixEntries<R> x = MatSplit(generator);
  const R sigma = R(SignOf(ImOf(x.a)));
  return CDiv(x.b, CSub(x.d, MakeComplex(R(0), sigma * Sqrt(Abs(determinant)))));
}

// The fixed point of the generator in the closed disk; unchanged when the generator is
// multiplied by a non-zero real. Small negative determinants are accepted as ideal points
// through |D|.
template <class R>
BasicExtComplex<R> GeneratorPoint(const BasicCMatrix<R>& generator) {
  if (!IsValid(generator)) return ComplexUndefined<R>();
  const BasicMatrixEntries<R> x = MatSplit(generator);
  const R determinant = GeneratorDeterminant(x);
  if (determinant <= -IdealPointTolerance(x)) return ComplexUndefined<R>();
  return GeneratorPointOfDeterminant(generator, determinant);
}

// Determinant 1 and alpha >= 0; no generator unless the determinant is positive.
template <class R>
BasicCMatrix<R> NormalizePointGenerator(const BasicCMatrix<R>& generator) {
  const BasicMatrixEntries<R> x = MatSplit(generator);
  const R determinant = GeneratorDeterminant(x);
  if (!IsValid(generator) || !(determinant > R(0))) return NoMatrix<R>();
  const BasicCMatrix<R> upward = ImOf(x.a) < R(0) ? MatScale(-1, generator) : generator;
  return MatScale(R(1) / Sqrt(determinant), upward);
}

// The generator of p scaled to determinant 1 (alpha > 0), with 1 - |p|^2 taken from p rather
// than from the entries, whose determinant (1 - |p|^2)^2 cancels away far from the centre.
// No generator for a point on or outside the unit circle.
template <class R>
BasicCMatrix<R> NormalizedPointGenerator(BasicExtComplex<R> p) {
  const R k = OneMinusModSq(p);
  if (!(k > R(0))) return NoMatrix<R>();
  return MatScale(R(1) / k, PointGenerator(p));
}

// Determinant -1, orientation kept; no generator unless the determinant is negative.
template <class R>
BasicCMatrix<R> NormalizeLineGenerator(const BasicCMatrix<R>& generator) {
  const R determinant = GeneratorDeterminant(MatSplit(generator));
  if (!IsValid(generator) || !(determinant < R(0))) return NoMatrix<R>();
  return MatScale(R(1) / Sqrt(-determinant), generator);
}

template <class R>
struct LineEndsResult {
  BasicExtComplex<R> End1, End2;
};

template <class R>
struct LineCircleResult {
  BasicExtComplex<R> End1, End2;
  BasicExtComplex<R> Centre;  // infinity for a diameter
};

// The two ideal endpoints of a line generator whose excess |b|^2 - |a|^2 (minus its
// determinant) is known: u (-r + i alpha) and u (r + i alpha) with u = 1/conj(b) and
// r = sqrt(excess). Undefined unless the excess is positive.
template <class R>
LineEndsResult<R> LineEndsOfExcess(const BasicCMatrix<R>& generator,
                                   std::type_identity_t<R> excess) {
  if (!IsValid(generator) || !(excess > R(0))) {
    return {ComplexUndefined<R>(), ComplexUndefined<R>()};
  }
  const BasicMatrixEntries<R> x = MatSplit(generator);
  const BasicExtComplex<R> u = CRecip(CConj(x.b));
  const R r = Sqrt(excess);
  const R alpha = ImOf(x.a);
  return {CMul(u, MakeComplex(-r, alpha)), CMul(u, MakeComplex(r, alpha))};
}

// The two ideal endpoints. For Bracket(PointGenerator(A), PointGenerator(B)) End1 lies
// beyond A and End2 beyond B. Undefined unless |b| > |a| (a line).
template <class R>
LineEndsResult<R> LineEnds(const BasicCMatrix<R>& generator) {
  const BasicMatrixEntries<R> x = MatSplit(generator);
  return LineEndsOfExcess(generator, CModSq(x.b) - CModSq(x.a));
}

// LineCircle with the excess known (see LineEndsOfExcess).
template <class R>
LineCircleResult<R> LineCircleOfExcess(const BasicCMatrix<R>& generator,
                                       std::type_identity_t<R> excess) {
  const LineEndsResult<R> ends = LineEndsOfExcess(generator, excess);
  if (!IsFinite(ends.End1) || !IsFinite(ends.End2)) {
    return {ComplexUndefined<R>(), ComplexUndefined<R>(), ComplexUndefined<R>()};
  }
  const BasicMatrixEntries<R> x = MatSplit(generator);
  return {ends.End1, ends.End2, CDiv(x.b, x.d)};
}

// The ends, and the Euclidean centre of the circle that carries the line, which passes
// through both ends; all three undefined when the generator is no line.
template <class R>
LineCircleResult<R> LineCircle(const BasicCMatrix<R>& generator) {
  const BasicMatrixEntries<R> x = MatSplit(generator);
  return LineCircleOfExcess(generator, CModSq(x.b) - CModSq(x.a));
}

}  // namespace gyro
