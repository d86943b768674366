#pragma once
// 2 x 2 complex matrices (a, b; c, d): Mobius maps z -> (a z + b)/(c z + d), and, in traceless
// form, the generators of points and lines. Matrices are never normalised.
//
// The four entries are always finite. A matrix that cannot be formed (an entry would be
// infinity or undefined: an undefined operand, an overflow, a normalisation without a real
// scale factor) is "no matrix": valid is false and the entries are zero. No matrix poisons
// every operation it takes part in: sums and products give no matrix again, MatDet and
// MatApply answer undefined, MatSplit gives four undefined entries, and so the points and
// lines read from it are undefined too. Build matrices with MatMake so that the rule is kept.
#include "hypmath/ext_complex.h"

namespace gyro {

template <class R>
struct BasicCMatrix {
  BasicExtComplex<R> a, b, c, d;
  bool valid = true;
};

// The entries as free values; those of no matrix are undefined.
template <class R>
struct BasicMatrixEntries {
  BasicExtComplex<R> a, b, c, d;
};

template <class R>
BasicCMatrix<R> NoMatrix() {
  const BasicExtComplex<R> zero = ComplexZero<R>();
  return {zero, zero, zero, zero, false};
}

template <class R>
bool IsValid(const BasicCMatrix<R>& m) {
  return m.valid;
}

template <class R>
BasicCMatrix<R> MatMake(BasicExtComplex<R> a, BasicExtComplex<R> b, BasicExtComplex<R> c,
                        BasicExtComplex<R> d) {
  if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c) || !IsFinite(d)) return NoMatrix<R>();
  return {a, b, c, d, true};
}

template <class R>
BasicMatrixEntries<R> MatSplit(const BasicCMatrix<R>& m) {
  if (!m.valid) {
    const BasicExtComplex<R> none = ComplexUndefined<R>();
    return {none, none, none, none};
  }
  return {m.a, m.b, m.c, m.d};
}

template <class R>
BasicCMatrix<R> MatIdentity() {
  return MatMake(ComplexOne<R>(), ComplexZero<R>(), ComplexZero<R>(), ComplexOne<R>());
}

// Entry by entry, no transposition.
template <class R>
BasicCMatrix<R> MatConj(const BasicCMatrix<R>& m) {
  if (!m.valid) return m;
  return MatMake(CConj(m.a), CConj(m.b), CConj(m.c), CConj(m.d));
}

template <class R>
BasicCMatrix<R> MatAdd(const BasicCMatrix<R>& p, const BasicCMatrix<R>& q) {
  if (!p.valid || !q.valid) return NoMatrix<R>();
  return MatMake(CAdd(p.a, q.a), CAdd(p.b, q.b), CAdd(p.c, q.c), CAdd(p.d, q.d));
}

template <class R>
BasicCMatrix<R> MatSub(const BasicCMatrix<R>& p, const BasicCMatrix<R>& q) {
  if (!p.valid || !q.valid) return NoMatrix<R>();
  return MatMake(CSub(p.a, q.a), CSub(p.b, q.b), CSub(p.c, q.c), CSub(p.d, q.d));
}

template <class R>
BasicCMatrix<R> MatScale(std::type_identity_t<R> s, const BasicCMatrix<R>& m) {
  if (!m.valid) return m;
  return MatMake(CScale(s, m.a), CScale(s, m.b), CScale(s, m.c), CScale(s, m.d));
}

// As maps the right-hand factor acts first.
template <class R>
BasicCMatrix<R> MatMul(const BasicCMatrix<R>& p, const BasicCMatrix<R>& q) {
  if (!p.valid || !q.valid) return NoMatrix<R>();
  return MatMake(CAdd(CMul(p.a, q.a), CMul(p.b, q.c)), CAdd(CMul(p.a, q.b), CMul(p.b, q.d)),
                 CAdd(CMul(p.c, q.a), CMul(p.d, q.c)), CAdd(CMul(p.c, q.b), CMul(p.d, q.d)));
}

// The commutator P Q - Q P.
template <class R>
BasicCMatrix<R> Bracket(const BasicCMatrix<R>& p, const BasicCMatrix<R>& q) {
  return MatSub(MatMul(p, q), MatMul(q, p));
}

template <class R>
BasicExtComplex<R> MatDet(const BasicCMatrix<R>& m) {
  if (!m.valid) return ComplexUndefined<R>();
  return CSub(CMul(m.a, m.d), CMul(m.b, m.c));
}

// (a z + b)/(c z + d); a zero denominator gives infinity (undefined when the numerator is
// zero as well).
template <class R>
BasicExtComplex<R> MatApply(const BasicCMatrix<R>& m, BasicExtComplex<R> z) {
  if (!m.valid) return ComplexUndefined<R>();
  return CDiv(CAdd(CMul(m.a, z), m.b), CAdd(CMul(m.c, z), m.d));
}

}  // namespace gyro
