// A free point that a transformation moves farther out than the real type reaches stays
// strictly inside the disk, where a point typed that far out is put; what is built on it
// follows.
#include "objects/point_object.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/polar_point.h"
#include "hypmath/disk_isometries.h"
#include "object_fixture.h"

namespace gyro {
namespace {

using PointObjectTest = ObjectTest;

TEST_F(PointObjectTest, APointMovedBeyondTheReachOfTheRealTypeStaysAtTheFarthestPlaceInside) {
  const ExtComplex a = PointStrictlyInside(Real(27), Real(0));
  const ExtComplex p = PointFromPolar(Real(14), Real(0));
  // The line through p perpendicular to the real axis.
  const ExtComplex q = TranslatePoint(p, MakeComplex(Real(0), Real(std::tanh(0.5L))));
  struct Case {
    const char* what;
    Transformation t;
    double bRadius, bTheta;  // where b starts
    double degrees;          // the direction b ends in
  };
  const Case cases[] = {
      {"a centred, b 54 from it", {DiskTranslation(CScale(-1, a)), true}, 27, 180, 180},
      {"turned half round about a", {RotationAbout<Real>(180, a), true}, 0.5, 180, 0},
      {"mirrored in a line 14 out", ReflectionIn(p, q), 27, 180, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointObject* first = Free(0, 0);
    first->SetPosition(a);
    PointObject* b = Free(0, 0);
    b->SetPosition(PointStrictlyInside(Real(c.bRadius), Real(c.bTheta)));
    PointObject* midpoint = PointOf(Definition::Midpoint, {first, b});
    IdealPointObject* ideal = FreeIdeal(0, 1);
    for (PointObject* point : {static_cast<PointObject*>(ideal), b, first}) point->Transform(c.t);

    const ExtComplex moved = Position(b);
    ASSERT_TRUE(IsFinite(moved));
    EXPECT_TRUE(InsideUnitDisk(moved));
    const long double radius = static_cast<long double>(PolarRadius(moved));
    const long double farthest = static_cast<long double>(
        PolarRadius(PointStrictlyInside(Real(1e6), Real(c.degrees))));
    EXPECT_TRUE(std::isfinite(radius));
    // One unit in the last place of 1 - |z| is a hyperbolic step of about ln 2 out there.
    EXPECT_NEAR(radius, farthest, 1.5);
    EXPECT_NEAR(std::remainder(static_cast<double>(PolarTheta(moved)) - c.degrees, 360), 0, 1e-6);
    // Built on it, and measured from it, everything is defined and finite.
    EXPECT_TRUE(InsideUnitDisk(Position(midpoint)));
    EXPECT_TRUE(std::isfinite(static_cast<double>(HypDistance(Position(first), moved))));
    // An ideal point stays on the rim.
    EXPECT_NEAR(static_cast<double>(Sqrt(CModSq(Position(ideal)))), 1, 1e-9);
  }
}

}  // namespace
}  // namespace gyro
