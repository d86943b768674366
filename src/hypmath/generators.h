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

// The fixed point of the generator in the closed disk, in the form that avoids
// cancellation; unchanged when the generator is multiplied by a non-zero real. Small
// negative determinants are accepted as ideal points through |D|.
template <class R>
BasicExtComplex<R> GeneratorPoint(const BasicCMatrix<R>& generator) {
  if (!IsValid(generator)) return ComplexUndefined<R>();
  const BasicMatrixEntries<R> x = MatSplit(generator);
  const R alpha = ImOf(x.a);
  const R determinant = GeneratorDeterminant(x);
  if (determinant <= -IdealPointTolerance(x)) return ComplexUndefined<R>();
  const R sigma = R(SignOf(alpha));
  return CDiv(x.b, CSub(x.d, MakeComplex(R(0), sigma * Sqrt(Abs(determinant)))));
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

// The two ideal endpoints. For Bracket(PointGenerator(A), PointGenerator(B)) End1 lies
// beyond A and End2 beyond B. Undefined unless |b| > |a| (a line).
template <class R>
LineEndsResult<R> LineEnds(const BasicCMatrix<R>& generator) {
  const BasicMatrixEntries<R> x = MatSplit(generator);
  const R excess = CModSq(x.b) - CModSq(x.a);
  if (!IsValid(generator) || !(excess > R(0))) {
    return {ComplexUndefined<R>(), ComplexUndefined<R>()};
  }
  const BasicExtComplex<R> u = CRecip(CConj(x.b));
  const R r = Sqrt(excess);
  const R alpha = ImOf(x.a);
  return {CMul(u, MakeComplex(-r, alpha)), CMul(u, MakeComplex(r, alpha))};
}

// The ends, and the Euclidean centre of the circle that carries the line, which passes
// through both ends; all three undefined when the generator is no line.
template <class R>
LineCircleResult<R> LineCircle(const BasicCMatrix<R>& generator) {
  const LineEndsResult<R> ends = LineEnds(generator);
  if (!IsFinite(ends.End1) || !IsFinite(ends.End2)) {
    return {ComplexUndefined<R>(), ComplexUndefined<R>(), ComplexUndefined<R>()};
  }
  const BasicMatrixEntries<R> x = MatSplit(generator);
  return {ends.End1, ends.End2, CDiv(x.b, x.d)};
}

}  // namespace gyro
