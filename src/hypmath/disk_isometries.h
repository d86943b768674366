#pragma once
// The isometries of the disk used by the transformations: translations, rotations about a
// point and reflections in a line, as Mobius matrices, and the record handed to every object.
#include "hypmath/cmatrix.h"
#include "hypmath/conformal_factors.h"

namespace gyro {

// z -> (z + a)/(conj(a) z + 1): takes 0 to a and -a to 0, sliding along the line through 0
// and a. DiskTranslation(-a) undoes it.
template <class R>
BasicCMatrix<R> DiskTranslation(BasicExtComplex<R> a) {
  return MatMake(ComplexOne<R>(), a, CConj(a), ComplexOne<R>());
}

// The image of z under DiskTranslation(a); TranslatePoint(-p, q) is q seen with p moved to
// the centre.
template <class R>
BasicExtComplex<R> TranslatePoint(BasicExtComplex<R> a, BasicExtComplex<R> z) {
  return MatApply(DiskTranslation(a), z);
}

// The rotation by theta degrees about a, counter-clockwise on the screen for positive theta.
template <class R>
BasicCMatrix<R> RotationAbout(std::type_identity_t<R> theta, BasicExtComplex<R> a) {
  const R t = theta * Pi<R>() / R(180);
  const BasicCMatrix<R> aboutCentre =
      MatMake(CCis(t), ComplexZero<R>(), ComplexZero<R>(), ComplexOne<R>());
  if (CEqual(a, ComplexZero<R>())) return aboutCentre;
  return MatMul(MatMul(DiskTranslation(a), aboutCentre), DiskTranslation(CScale(-1, a)));
}

// PreservesOrientation false: the map is z -> MatApply(Matrix, conj z).
// A map may also be given about two pivots of the disk, each with a unit turn: with T the
// disk translation taking 0 to a pivot, the map is z -> T(turn * w), w = T^-1(z) (conjugated
// when orientation is reversed), evaluated step by step about the pivot that z lies nearer
// to, with 1 - conj(p) z taken from the positions. Far from the centre the single matrix
// applied near the rim, or a pivot far from z, would lose twice the digits the positions
// have: there w lies much farther out than z.
template <class R>
struct BasicTransformation {
  BasicCMatrix<R> Matrix = MatIdentity<R>();
  bool PreservesOrientation = true;
  bool hasPivots = false;
  BasicExtComplex<R> pivots[2] = {ComplexZero<R>(), ComplexZero<R>()};
  BasicExtComplex<R> turns[2] = {ComplexOne<R>(), ComplexOne<R>()};
};

// The unit direction in which q lies seen from p, with p moved to the centre.
template <class R>
BasicExtComplex<R> DirectionSeenFrom(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  const BasicExtComplex<R> w = CDiv(CSub(q, p), OneMinusConjProduct(p, q));
  return CScale(R(1) / Sqrt(CModSq(w)), w);
}

// The reflection in the line through p and q: p moved to the centre, the line becomes the
// diameter in the direction u of q's image, and the reflection there is w -> u^2 conj w; the
// same about q. With p = q the line has no direction and the result holds no matrix, which
// ApplyTransformation treats as moving nothing.
template <class R>
BasicTransformation<R> ReflectionIn(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  const BasicExtComplex<R> u = DirectionSeenFrom(p, q);
  const BasicExtComplex<R> v = DirectionSeenFrom(q, p);
  const BasicExtComplex<R> zero = ComplexZero<R>();
  const BasicExtComplex<R> one = ComplexOne<R>();
  const BasicCMatrix<R> toAxis =
      MatMul(MatMake(CConj(u), zero, zero, one), DiskTranslation(CScale(-1, p)));
  const BasicCMatrix<R> back = MatMul(DiskTranslation(p), MatMake(u, zero, zero, one));
  const BasicCMatrix<R> matrix = MatMul(back, MatConj(toAxis));
  return {matrix, false, IsValid(matrix) && IsFinite(v), {p, q}, {CMul(u, u), CMul(v, v)}};
}

// The disk translation taking 0 to a, applied to z with its denominator 1 + conj(a) z taken
// as 1 - conj(a) (-z) from the positions.
template <class R>
BasicExtComplex<R> TranslateFromCentre(BasicExtComplex<R> a, BasicExtComplex<R> z) {
  return CDiv(CAdd(z, a), OneMinusConjProduct(a, CScale(-1, z)));
}

// A transformation without a matrix (it could not be built, for example a reflection in a
// line through one point twice) leaves z where it is: a free point must never lose its
// position to an isometry that does not exist.
template <class R>
BasicExtComplex<R> ApplyTransformation(const BasicTransformation<R>& t, BasicExtComplex<R> z) {
  if (!IsValid(t.Matrix)) return z;
  if (t.hasPivots) {
    const BasicExtComplex<R> seen[2] = {TranslateFromCentre(CScale(-1, t.pivots[0]), z),
                                        TranslateFromCentre(CScale(-1, t.pivots[1]), z)};
    const int k = CModSq(seen[1]) < CModSq(seen[0]) ? 1 : 0;
    const BasicExtComplex<R> w = t.PreservesOrientation ? seen[k] : CConj(seen[k]);
    return TranslateFromCentre(t.pivots[k], CMul(t.turns[k], w));
  }
  if (!t.PreservesOrientation) z = CConj(z);
  return MatApply(t.Matrix, z);
}

}  // namespace gyro
