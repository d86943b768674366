/*
 * Checks the disk's translations, rotations and reflections for the real types listed in
 * hypmath_test::RealTypes. Hand-computed images come first, then properties that must hold for
 * random points, then maps that cannot be built. Translations and rotations arrive as bare
 * matrices, so Turning pairs them with the orientation flag that ApplyTransformation takes along
 * with the matrix; ReflectionIn returns the finished pair itself.
 */
#include "hypmath/disk_isometries.h"

#include <gtest/gtest.h>

#include "hypmath/hyperbolic_measures.h"
#include "typed_real_test.h"

namespace gyro {
namespace {

using hypmath_test::C;
using hypmath_test::ComplexNear;
using hypmath_test::MatrixNear;
using hypmath_test::RealNear;

template <class R>
class DiskIsometriesTest : public ::testing::Test {};
TYPED_TEST_SUITE(DiskIsometriesTest, hypmath_test::RealTypes);

template <class R>
BasicTransformation<R> Turning(BasicCMatrix<R> m) {
  // The flag decides how the matrix acts: with false, the identity matrix sends 0.3 + 0.2i to 0.3
  // - 0.2i, as the real-axis mirror below does.
  return {m, true};
}

TYPED_TEST(DiskIsometriesTest, ImagesOfKnownPoints) {
  using R = TypeParam;
  const BasicExtComplex<R> a = C<R>(0.3, -0.6);
  // Angles are in degrees. The translation along the real axis gives (0.5 + 0.5) / (1 + 0.5 * 0.5)
  // = 0.8, and the half turn about 0.5 carries 0 equally far beyond the centre, so it ends at 0.8
  // too.
  const struct {
    const char* what;
    BasicTransformation<R> map;
    BasicExtComplex<R> z, expected;
  } cases[] = {
      {"translation takes 0 to a", Turning(DiskTranslation(a)), C<R>(0), a},
      {"translation takes -a to 0", Turning(DiskTranslation(a)), CScale(-1, a), C<R>(0)},
      {"translation along the real axis", Turning(DiskTranslation(C<R>(0.5))), C<R>(0.5), C<R>(0.8)},
      {"quarter turn counter-clockwise", Turning(RotationAbout(90, C<R>(0))), C<R>(0.5), C<R>(0, 0.5)},
      {"quarter turn clockwise", Turning(RotationAbout(-90, C<R>(0))), C<R>(0.5), C<R>(0, -0.5)},
      {"half turn about 0.5", Turning(RotationAbout(180, C<R>(0.5))), C<R>(0), C<R>(0.8)},
      {"rotation fixes its centre", Turning(RotationAbout(37, a)), a, a},
      {"reflection in the real axis", ReflectionIn(C<R>(0), C<R>(0.5)), C<R>(0.3, 0.2), C<R>(0.3, -0.2)},
      {"reflection in the imaginary axis", ReflectionIn(C<R>(0, -0.4), C<R>(0, 0.5)), C<R>(0.3, 0.2),
       C<R>(-0.3, 0.2)},
      // The line through 0.5 perpendicular to the real axis (centre 1.25, radius 0.75) swaps
      // 0 and 0.8.
      {"reflection in a line off the centre", ReflectionIn(C<R>(0.5), C<R>(0.53, 0.21)), C<R>(0),
       C<R>(0.8)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(ComplexNear(ApplyTransformation(c.map, c.z), c.expected)) << c.what;
  }
  // Here |a|^2 = 0.09 + 0.36 = 0.45, so the determinant is 0.55. This pins the scale of the
  // matrix, which the images cannot show because a common factor cancels in them.
  EXPECT_TRUE(RealNear(ReOf(MatDet(DiskTranslation(a))), R(1) - CModSq(a)));
  const BasicTransformation<R> mirror = ReflectionIn(C<R>(0), C<R>(0.5));
  EXPECT_FALSE(mirror.PreservesOrientation);
  // Mirroring in the real axis is conjugation alone, so nothing is left for the matrix to do.
  EXPECT_TRUE(MatrixNear(mirror.Matrix, MatIdentity<R>()));
}

// The isometries keep hyperbolic distances, and each fixes what it should.
TYPED_TEST(DiskIsometriesTest, IsometriesOfRandomPoints) {
  using R = TypeParam;
  const auto points = hypmath_test::RandomDiskPoints<R>(600);
  const auto angles = hypmath_test::RandomAngles(100);
  // Each round takes a block of six points and reads the first five; k / 6 then picks one angle
  // per block.
  for (std::size_t k = 0; k + 5 < points.size(); k += 6) {
    const BasicExtComplex<R> z = points[k], w = points[k + 1], a = points[k + 2];
    const BasicExtComplex<R> p = points[k + 3], q = points[k + 4];
    // RotationAbout takes degrees, while the random angles are used as radians elsewhere, hence
    // the conversion here and back again below.
    const R theta = R(angles[k / 6] * 180 / 3.14159265358979323846);
    const BasicTransformation<R> maps[] = {Turning(DiskTranslation(a)),
                                           Turning(RotationAbout(theta, a)), ReflectionIn(p, q)};
    const R d = HypDistance(z, w);
    for (const BasicTransformation<R>& t : maps) {
      const R image = HypDistance(ApplyTransformation(t, z), ApplyTransformation(t, w));
      EXPECT_TRUE(RealNear(image, d, R(10) * hypmath_test::Tolerance<R>())) << k;
    }
    // Seen from its centre, the rotation turns by theta.
    const BasicExtComplex<R> turned = MatApply(RotationAbout(theta, a), z);
    // Moving a to 0 turns a rotation about a into multiplication by a unit number, which also
    // checks the sense of the turn; kept distances alone would not.
    EXPECT_TRUE(ComplexNear(TranslatePoint(CScale(-1, a), turned),
                            CMul(CCis(theta * Pi<R>() / R(180)), TranslatePoint(CScale(-1, a), z))))
        << k;
    const BasicTransformation<R> mirror = ReflectionIn(p, q);
    EXPECT_TRUE(ComplexNear(ApplyTransformation(mirror, p), p)) << k;
    EXPECT_TRUE(ComplexNear(ApplyTransformation(mirror, q), q)) << k;
    EXPECT_TRUE(ComplexNear(ApplyTransformation(mirror, ApplyTransformation(mirror, z)), z)) << k;
    EXPECT_TRUE(ComplexNear(MatApply(DiskTranslation(CScale(-1, a)), MatApply(DiskTranslation(a), z)), z))
        << k;
  }
}

// A reflection in a "line" through one point twice cannot be built; it must not take the
// figure's free points away.
TYPED_TEST(DiskIsometriesTest, TransformationWithoutMatrixMovesNothing) {
  using R = TypeParam;
  const BasicExtComplex<R> p = C<R>(0.2, 0.1);
  const BasicExtComplex<R> z = C<R>(-0.4, 0.3);
  const BasicTransformation<R> degenerate = ReflectionIn(p, p);
  EXPECT_FALSE(IsValid(degenerate.Matrix));
  // Exact comparison, because the point must come back untouched and not merely close.
  EXPECT_TRUE(CEqual(ApplyTransformation(degenerate, z), z));
  EXPECT_TRUE(CEqual(ApplyTransformation(Turning(DiskTranslation(ComplexUndefined<R>())), z), z));
}

}  // namespace
}  // namespace gyro
