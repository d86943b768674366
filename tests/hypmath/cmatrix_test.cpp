/*
 * Checks the 2x2 complex matrices and their action on points, once for each real type in the
 * shared list. Small matrices with hand-worked results cover the algebra, random disk points tie
 * the product to composition of maps, and the last tests cover poles and matrices that cannot be
 * formed. The tests share no state; each builds its own matrices through one short helper.
 */
#include "hypmath/cmatrix.h"

#include <gtest/gtest.h>

#include "typed_real_test.h"

namespace gyro {
namespace {

using hypmath_test::C;
using hypmath_test::ComplexNear;
using hypmath_test::MatrixNear;

template <class R>
class CMatrixTest : public ::testing::Test {};
TYPED_TEST_SUITE(CMatrixTest, hypmath_test::RealTypes);

// Entries go in by rows, a and b above c and d, so the matrix acts as z -> (az + b) / (cz + d).
template <class R>
BasicCMatrix<R> M(BasicExtComplex<R> a, BasicExtComplex<R> b, BasicExtComplex<R> c,
                  BasicExtComplex<R> d) {
  return MatMake(a, b, c, d);
}

TYPED_TEST(CMatrixTest, AlgebraEntryByEntry) {
  using R = TypeParam;
  // p and q do not commute, so swapped factors would show in the product and the bracket. The
  // off-diagonal entries of p differ, so a conjugate that also transposed would fail too.
  const BasicCMatrix<R> p = M(C<R>(1, 1), C<R>(0, 2), C<R>(3), C<R>(4, -1));
  const BasicCMatrix<R> q = M(C<R>(2), C<R>(-1), C<R>(0, 1), C<R>(1, 1));
  const struct {
    const char* what;
    BasicCMatrix<R> actual, expected;
  } cases[] = {
      {"conj, no transposition", MatConj(p), M(C<R>(1, -1), C<R>(0, -2), C<R>(3), C<R>(4, 1))},
      {"add", MatAdd(p, q), M(C<R>(3, 1), C<R>(-1, 2), C<R>(3, 1), C<R>(5))},
      {"sub", MatSub(p, q), M(C<R>(-1, 1), C<R>(1, 2), C<R>(3, -1), C<R>(3, -2))},
      {"scale", MatScale(-2, p), M(C<R>(-2, -2), C<R>(0, -4), C<R>(-6), C<R>(-8, 2))},
      // (1+i)2 + 2i*i, (1+i)(-1) + 2i(1+i); 3*2 + (4-i)i, -3 + (4-i)(1+i)
      {"product", MatMul(p, q), M(C<R>(0, 2), C<R>(-3, 1), C<R>(7, 4), C<R>(2, 3))},
      // minus q p = (-1+2i, -4+5i; 2+4i, 3+3i)
      {"bracket", Bracket(p, q), M(C<R>(1), C<R>(1, -4), C<R>(5), C<R>(-1))},
      {"bracket of a matrix with itself", Bracket(p, p),
       M(ComplexZero<R>(), ComplexZero<R>(), ComplexZero<R>(), ComplexZero<R>())},
  };
  for (const auto& c : cases) EXPECT_TRUE(MatrixNear(c.actual, c.expected)) << c.what;
  EXPECT_TRUE(ComplexNear(MatDet(MatIdentity<R>()), ComplexOne<R>()));
  // (1+i)(4-i) - 2i*3 = 5 + 3i - 6i
  EXPECT_TRUE(ComplexNear(MatDet(p), C<R>(5, -3)));
}

TYPED_TEST(CMatrixTest, ProductActsRightFactorFirst) {
  using R = TypeParam;
  const BasicCMatrix<R> p = M(C<R>(1, 1), C<R>(0, 2), C<R>(3), C<R>(4, -1));
  const BasicCMatrix<R> q = M(C<R>(2), C<R>(-1), C<R>(0, 1), C<R>(1, 1));
  for (const BasicExtComplex<R>& z : hypmath_test::RandomDiskPoints<R>(50)) {
    // At z = 0, q gives (-1+i)/2 and p takes that to (-3+11i)/13, the same as (-3+i)/(2+3i) from
    // the second column of the product.
    EXPECT_TRUE(ComplexNear(MatApply(MatMul(p, q), z), MatApply(p, MatApply(q, z))));
  }
}

TYPED_TEST(CMatrixTest, ApplyAtAPole) {
  using R = TypeParam;
  // The denominator 0.5 - 0.5 is exactly zero: a numerator of 0.5 over it gives infinity, while 0
  // over 0 below is undefined.
  EXPECT_TRUE(CEqual(MatApply(M(C<R>(1), C<R>(0), C<R>(1), C<R>(-0.5)), C<R>(0.5)),
                     ComplexInfinity<R>()));
  EXPECT_TRUE(CEqual(MatApply(M(C<R>(0), C<R>(0), C<R>(1), C<R>(-0.5)), C<R>(0.5)),
                     ComplexUndefined<R>()));
}

// A matrix that cannot be formed is no matrix, and it spoils everything built from it.
TYPED_TEST(CMatrixTest, NoMatrixPropagates) {
  using R = TypeParam;
  const BasicCMatrix<R> p = MatIdentity<R>();
  const BasicCMatrix<R> none = NoMatrix<R>();
  const BasicExtComplex<R> big = MakeComplex(hypmath_test::Largest<R>(), R(0));
  const BasicCMatrix<R> large = M(big, big, big, big);
  // The operands must be valid themselves, so that the two overflow cases fail through the
  // operation and not through their input.
  ASSERT_TRUE(IsValid(large));
  const struct {
    const char* what;
    BasicCMatrix<R> matrix;
  } cases[] = {
      {"infinite entry", M(ComplexInfinity<R>(), C<R>(0), C<R>(0), C<R>(1))},
      {"undefined entry", M(C<R>(1), C<R>(0), ComplexUndefined<R>(), C<R>(1))},
      {"sum", MatAdd(p, none)},
      {"difference", MatSub(none, p)},
      {"scaled", MatScale(2, none)},
      {"conjugate", MatConj(none)},
      {"product", MatMul(p, none)},
      {"bracket", Bracket(none, p)},
      {"overflowing product", MatMul(large, large)},
      {"overflowing scale", MatScale(4, large)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(IsValid(c.matrix)) << c.what;
    // The stored fields do not show that a matrix is invalid; IsValid and MatSplit do.
    const BasicMatrixEntries<R> e = MatSplit(c.matrix);
    EXPECT_TRUE(IsUndefined(e.a) && IsUndefined(e.b) && IsUndefined(e.c) && IsUndefined(e.d))
        << c.what;
    EXPECT_TRUE(IsUndefined(MatDet(c.matrix))) << c.what;
    EXPECT_TRUE(IsUndefined(MatApply(c.matrix, C<R>(0.5)))) << c.what;
    // The stored entries stay finite all the same.
    EXPECT_TRUE(IsFinite(c.matrix.a) && IsFinite(c.matrix.d)) << c.what;
  }
}

}  // namespace
}  // namespace gyro
