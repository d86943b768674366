// Every construction on points far from the centre, measured against the quadruple-precision
// reference: a point at polar radius R is known only to ulp(1) / (1 - |p|^2), hyperbolically,
// and every construction must stay within ten times that, and be defined, out to the largest
// radius a typed polar coordinate still puts inside the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/ideal_point_direction.h"
#include "display/polar_point.h"
#include "hypmath/disk_isometries.h"
#include "hypmath/generators.h"
#include "hypmath/hyperbolic_measures.h"
#include "object_fixture.h"
#include "quad_reference.h"

namespace gyro {
namespace {

using quad::Q;
using quad::QC;

// The radii a user can type, out to the last one PointFromPolar keeps inside the disk.
std::vector<double> Radii() {
#if defined(GYROGRAPH_REAL_X87)
  return {0.5, 6, 14, 22, 30, 38, 43};
#else
  return {0.5, 6, 10, 14, 18, 22, 26, 28};
#endif
}

struct Pair {
  const char* what;
  double r1, theta1, r2, theta2;  // r2 < 0: the radius of the row
};

// Two points at radius R (or one near the centre). The constructions that need a third point
// take one near the second, off the line: far from both, a line through two points near the
// rim is fixed only as well as their uncertainty turned over that lever, which grows
// exponentially with the distance, so there an error above their floor is no fault of the
// computation.
const Pair kPairs[] = {
    {"side by side", -1, 20, -1, 70},
    {"on one radius", -1.5, 30, -1, 30},
    {"opposite, through the centre", -1, 30, -1, 210},
    {"near and far", 1, 100, -1, 10},
};

double RadiusOf(double r, double row) { return r < 0 ? row + (r + 1) : r; }

class FarPrecisionTest : public ObjectTest {
 protected:
  PointObject* At(ExtComplex z) {
    return Add(new PointObject(context, Parents({}), z, Definition::Coordinate, ""));
  }
};

struct Measured {
  std::string construction;
  double radius;
  long double error;  // hyperbolic
  long double floor;
};

// The largest error of each construction at each radius, relative to the floor, for the
// README's table (printed when GYRO_PRECISION_TABLE is set).
void PrintTable(const std::vector<Measured>& all) {
  if (std::getenv("GYRO_PRECISION_TABLE") == nullptr) return;
  for (const Measured& m : all) {
    std::printf("%-28s R=%-5g error %.2Le floor %.2Le ratio %.2Lf\n", m.construction.c_str(),
                m.radius, m.error, m.floor, m.error / m.floor);
  }
}

TEST_F(FarPrecisionTest, EveryConstructionStaysWithinTenTimesThePositionsOwnUncertainty) {
  const long double ulp = static_cast<long double>(UnitInLastPlace<Real>());
  std::vector<Measured> worst;
  const ExtComplex central1 = PointFromPolar(Real(0.8), Real(20));
  const ExtComplex central2 = PointFromPolar(Real(0.9), Real(140));
  for (double row : Radii()) {
    for (const Pair& pair : kPairs) {
      const double radius1 = RadiusOf(pair.r1, row);
      const double radius2 = RadiusOf(pair.r2, row);
      const ExtComplex p = PointFromPolar(Real(radius1), Real(pair.theta1));
      const ExtComplex q = PointFromPolar(Real(radius2), Real(pair.theta2));
      // Towards the centre from q and to one side, so that it stays inside the disk.
      const ExtComplex z = TranslatePoint(q, CMul(UnitDirection(q), MakeComplex(Real(-0.3), Real(0.2))));
      const QC qp = quad::ToQuad(p), qq = quad::ToQuad(q), qz = quad::ToQuad(z);
      ASSERT_GT(quad::OneMinusModSq(qp), 0) << row;
      ASSERT_GT(quad::OneMinusModSq(qq), 0) << row;
      ASSERT_GT(quad::OneMinusModSq(qz), 0) << row;
      PointObject* a = At(p);
      PointObject* b = At(q);
      PointObject* c = At(z);
      const QC midpoint = quad::Midpoint(qp, qq);
      const quad::Ends line = quad::LineThrough(qp, qq);
      // The floor of the inputs, and of a result that lies farther out than they do.
      const Q k = std::min({quad::OneMinusModSq(qp), quad::OneMinusModSq(qq),
                            quad::OneMinusModSq(qz), quad::OneMinusModSq(midpoint)});
      const long double floor = ulp / static_cast<long double>(k);
      const std::string where = std::string(pair.what) + " at R = " + std::to_string(row);

      auto checkAgainst = [&](const std::string& construction, bool defined, Q error,
                              long double floor) {
        EXPECT_TRUE(defined) << construction << ", " << where << ": undefined";
        if (!defined) return;
        const long double e = static_cast<long double>(error);
        EXPECT_LE(e, 10 * floor) << construction << ", " << where << ": " << e << " against "
                                 << floor;
        auto same = [&](const Measured& m) {
          return m.construction == construction && m.radius == row;
        };
        auto it = std::find_if(worst.begin(), worst.end(), same);
        if (it == worst.end()) {
          worst.push_back({construction, row, e, floor});
        } else if (e / floor > it->error / it->floor) {
          *it = {construction, row, e, floor};
        }
      };
      auto check = [&](const std::string& construction, bool defined, Q error) {
        checkAgainst(construction, defined, error, floor);
      };
      auto pointError = [&](ExtComplex computed, QC reference) {
        return quad::Distance(quad::ToQuad(computed), reference);
      };
      auto ends = [](const LineGeometryValues& l) {
        return quad::Ends{quad::ToQuad(l.End1), quad::ToQuad(l.End2)};
      };
      auto definedLine = [](const LineGeometryValues& l) {
        return IsFinite(l.End1) && IsFinite(l.End2);
      };

      PointObject* mid = PointOf(Definition::Midpoint, {a, b});
      check("midpoint", IsFinite(Position(mid)), pointError(Position(mid), midpoint));

      const Q distance = quad::Distance(qp, qq);
      check("distance", true, fabsq(static_cast<long double>(HypDistance(p, q)) - distance));

      LineObject* through = LineThrough(a, b);
      const LineGeometryValues l = LineGeometry(through);
      check("line through two points", definedLine(l),
            definedLine(l) ? std::max(quad::DistanceToLine(qp, ends(l)),
                                      quad::DistanceToLine(qq, ends(l)))
                           : 0);

      LineSegObject* segment = Segment(a, b);
      const LineGeometryValues bisector = LineGeometry(LineOf(Definition::PerpBisector, {segment}));
      check("perpendicular bisector", definedLine(bisector),
            definedLine(bisector) ? quad::PerpendicularDefect(ends(bisector), midpoint, qq) : 0);

      PointObject* meet = PointOf(Definition::IntersectOfLines,
                                  {through, LineOf(Definition::PerpBisector, {segment})});
      check("intersection of lines", IsFinite(Position(meet)), pointError(Position(meet), midpoint));

      PointObject* foot = PointOf(Definition::FootOfPerp, {c, through});
      const QC qfoot = quad::ToQuad(Position(foot));
      check("foot of perpendicular", IsFinite(Position(foot)),
            fabsq(quad::Distance(qz, qfoot) - quad::DistanceToLine(qz, line)) +
                quad::DistanceToLine(qfoot, line));

      // From an ideal point, and from the farthest point inside the disk (whose own place is
      // known to no better than the rim), the foot is as good as the line and the foot itself.
      const ExtComplex farthest = PointStrictlyInside(Real(1e6), Real(pair.theta1 + 200));
      const ExtComplex sources[] = {IdealPointAtAngle(Real(pair.theta1 + 200)), farthest};
      const char* sourceNames[] = {"from an ideal point", "from the farthest point"};
      for (int s = 0; s < 2; ++s) {
        ConstructionObject* source =
            s == 0 ? static_cast<ConstructionObject*>(Add(new IdealPointObject(
                         context, Parents({}), sources[s], Definition::Coordinate, "")))
                   : At(sources[s]);
        const ExtComplex f = Position(PointOf(Definition::FootOfPerp, {source, through}));
        const QC reference = quad::FootOfPerpendicular(quad::ToQuad(sources[s]), line);
        const Q kFoot = std::min({quad::OneMinusModSq(qp), quad::OneMinusModSq(qq),
                                  quad::OneMinusModSq(reference)});
        checkAgainst(std::string("foot ") + sourceNames[s], IsFinite(f),
                     IsFinite(f) ? pointError(f, reference) : 0,
                     ulp / static_cast<long double>(kFoot));
        // The perpendicular passes through that foot.
        const LineGeometryValues perpendicular =
            LineGeometry(LineOf(Definition::DropPerp, {source, through}));
        checkAgainst(std::string("perpendicular ") + sourceNames[s], definedLine(perpendicular),
                     definedLine(perpendicular)
                         ? quad::DistanceToLine(reference, ends(perpendicular))
                         : 0,
                     ulp / static_cast<long double>(kFoot));
      }
      // From a point at the radius of the row to a line near the centre.
      {
        const quad::Ends central =
            quad::LineThrough(quad::ToQuad(central1), quad::ToQuad(central2));
        const QC reference = quad::FootOfPerpendicular(qp, central);
        const ExtComplex f =
            Position(PointOf(Definition::FootOfPerp, {a, LineThrough(At(central1), At(central2))}));
        checkAgainst("foot on a line near the centre", IsFinite(f),
                     IsFinite(f) ? pointError(f, reference) : 0,
                     ulp / static_cast<long double>(quad::OneMinusModSq(reference)));
      }

      PointObject* mirrored = At(z);
      mirrored->Transform(ReflectionIn(p, q));
      // The image keeps its distances to both points and lies across the line from z: the
      // midpoint of the two is on the line.
      const QC image = quad::ToQuad(Position(mirrored));
      check("reflection", true,
            fabsq(quad::Distance(image, qp) - quad::Distance(qz, qp)) +
                fabsq(quad::Distance(image, qq) - quad::Distance(qz, qq)) +
                quad::DistanceToLine(quad::Midpoint(qz, image), line));

      // Two circles of equal radius 0.6 d + 0.3 about the two points always cross.
      const double r = static_cast<double>(0.6L * static_cast<long double>(distance) + 0.3L);
      CircleObject* around1 = FixedCircle(a, r);
      CircleObject* around2 = FixedCircle(b, r);
      for (Definition side : {Definition::CircIntersectPlus, Definition::CircIntersectMinus}) {
        const ExtComplex x = Position(PointOf(side, {around1, around2}));
        const QC qx = quad::ToQuad(x);
        check("circle intersection", IsFinite(x),
              IsFinite(x) ? std::max(fabsq(quad::Distance(qx, qp) - r),
                                     fabsq(quad::Distance(qx, qq) - r))
                          : 0);
      }
    }
  }
  PrintTable(worst);
}

// Feet that land near the centre from sources the program can hold only at the rim or next to
// it: an ideal point, and a point read with a radius far beyond what the real type holds.
// The polar places are those of the figures they were found in; the perpendicular dropped
// from the ideal point ends there and passes through the foot.
TEST_F(FarPrecisionTest, FootFromAnIdealPointOrTheFarthestPointLandsOnTheLine) {
  struct Case {
    const char* what;
    double r1, theta1, r2, theta2;
    bool ideal;
    double sourceRadius, sourceTheta;
    double footRadius, footTheta;
  };
  const Case cases[] = {
      {"ideal point at 300 degrees", 0.8, 20, 0.9, 140, true, 0, 300, 0.656, 25.485},
      {"point read at radius 125", 5, 0, 0.62, 0, false, 125, 281.31, 0.199, 0},
  };
  // Swept out to the rim, the foot from a point at 281.31 degrees stays within ten times its
  // own floor, and so does the perpendicular through it.
  const ExtComplex p = PointStrictlyInside(Real(5), Real(0));
  const ExtComplex q = PointStrictlyInside(Real(0.62), Real(0));
  LineObject* axis = LineThrough(At(p), At(q));
  const quad::Ends line = quad::LineThrough(quad::ToQuad(p), quad::ToQuad(q));
  const long double ulp = static_cast<long double>(UnitInLastPlace<Real>());
  for (double radius = 0; radius <= 50; radius += 1) {
    SCOPED_TRACE(radius);
    const ExtComplex z = PointStrictlyInside(Real(radius), Real(281.31));
    PointObject* source = At(z);
    const ExtComplex foot = Position(PointOf(Definition::FootOfPerp, {source, axis}));
    const QC reference = quad::FootOfPerpendicular(quad::ToQuad(z), line);
    const long double floor = ulp / static_cast<long double>(quad::OneMinusModSq(reference));
    ASSERT_TRUE(IsFinite(foot));
    EXPECT_LE(static_cast<long double>(quad::Distance(quad::ToQuad(foot), reference)), 10 * floor);
    const LineGeometryValues perpendicular =
        LineGeometry(LineOf(Definition::DropPerp, {source, axis}));
    ASSERT_TRUE(IsFinite(perpendicular.End1));
    EXPECT_LE(static_cast<long double>(quad::DistanceToLine(
                  reference, {quad::ToQuad(perpendicular.End1), quad::ToQuad(perpendicular.End2)})),
              10 * floor);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ExtComplex p = PointStrictlyInside(Real(c.r1), Real(c.theta1));
    const ExtComplex q = PointStrictlyInside(Real(c.r2), Real(c.theta2));
    const ExtComplex z = c.ideal ? IdealPointAtAngle(Real(c.sourceTheta))
                                 : PointStrictlyInside(Real(c.sourceRadius), Real(c.sourceTheta));
    PointObject* source =
        c.ideal ? Add(new IdealPointObject(context, Parents({}), z, Definition::Coordinate, ""))
                : At(z);
    LineObject* line = LineThrough(At(p), At(q));
    const ExtComplex foot = Position(PointOf(Definition::FootOfPerp, {source, line}));
    ASSERT_TRUE(IsFinite(foot));
    const QC reference = quad::FootOfPerpendicular(
        quad::ToQuad(z), quad::LineThrough(quad::ToQuad(p), quad::ToQuad(q)));
    EXPECT_LT(static_cast<long double>(quad::Distance(quad::ToQuad(foot), reference)),
              100 * static_cast<long double>(UnitInLastPlace<Real>()));
    EXPECT_NEAR(static_cast<double>(PolarRadius(foot)), c.footRadius, 5e-4);
    EXPECT_NEAR(static_cast<double>(PolarTheta(foot)), c.footTheta, 5e-4);
    if (!c.ideal) continue;
    const LineGeometryValues perpendicular =
        LineGeometry(LineOf(Definition::DropPerp, {source, line}));
    EXPECT_TRUE(CEqual(perpendicular.End1, z) || CEqual(perpendicular.End2, z));
    EXPECT_LT(static_cast<long double>(quad::DistanceToLine(
                  quad::ToQuad(foot),
                  quad::Ends{quad::ToQuad(perpendicular.End1), quad::ToQuad(perpendicular.End2)})),
              100 * static_cast<long double>(UnitInLastPlace<Real>()));
  }
}

}  // namespace
}  // namespace gyro
