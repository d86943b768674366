#pragma once
// The isometries of the disk used by the transformations: translations, rotations about a
// point and reflections in a line, as Mobius matrices, and the record handed to every object.
#include "hypmath/cmatrix.h"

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
template <class R>
struct BasicTransformation {
  BasicCMatrix<R> Matrix = MatIdentity<R>();
  bool PreservesOrientation = true;
};

// The reflection in the line through p and q. With p = q the line has no direction and the
// result holds no matrix, which ApplyTransformation treats as moving nothing.
template <class R>
BasicTransformation<R> ReflectionIn(BasicExtComplex<R> p, BasicExtComplex<R> q) {
  const BasicExtComplex<R> w = TranslatePoint(CScale(-1, p), q);
  const BasicExtComplex<R> u = CScale(R(1) / Sqrt(CModSq(w)), w);
  const BasicExtComplex<R> zero = ComplexZero<R>();
  const BasicExtComplex<R> one = ComplexOne<R>();
  const BasicCMatrix<R> toAxis =
      MatMul(MatMake(CConj(u), zero, zero, one), DiskTranslation(CScale(-1, p)));
  const BasicCMatrix<R> back = MatMul(DiskTranslation(p), MatMake(u, zero, zero, one));
  return {MatMul(back, MatConj(toAxis)), false};
}

// A transformation without a matrix (it could not be built, for example a reflection in a
// line through one point twice) leaves z where it is: a free point must never lose its
// position to an isometry that does not exist.
template <class R>
BasicExtComplex<R> ApplyTransformation(const BasicTransformation<R>& t, BasicExtComplex<R> z) {
  if (!IsValid(t.Matrix)) return z;
  if (!t.PreservesOrientation) z = CConj(z);
  return MatApply(t.Matrix, z);
}

}  // namespace gyro
