// The measures against a reference of their own: angles from the Euclidean tangents of the
// circles the geodesics run on, areas as pi minus that angle sum, lengths from the arccosh
// form of the distance, in 113-bit quadruple precision on the exact values of the rounded
// positions. Nothing here shares a formula with the code under test.
#include "hypmath/angle_measures.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "hypmath/generators.h"
#include "typed_real_test.h"

namespace gyro {
namespace {

using Q = __float128;
const Q kPi = 4 * atanq(1);

struct QC {
  Q re = 0, im = 0;
};
QC operator+(QC a, QC b) { return {a.re + b.re, a.im + b.im}; }
QC operator-(QC a, QC b) { return {a.re - b.re, a.im - b.im}; }
QC operator*(Q s, QC a) { return {s * a.re, s * a.im}; }
QC operator*(QC a, QC b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
QC Conj(QC a) { return {a.re, -a.im}; }
Q ModSq(QC a) { return a.re * a.re + a.im * a.im; }
Q Dot(QC a, QC b) { return a.re * b.re + a.im * b.im; }
Q Cross(QC a, QC b) { return a.re * b.im - a.im * b.re; }

template <class R>
QC ToQuad(BasicExtComplex<R> z) {
  return {static_cast<long double>(ReOf(z)), static_cast<long double>(ImOf(z))};
}

// The centre of the circle through three points, or none when they lie on a line.
bool CircleCentre(QC a, QC b, QC c, QC& centre) {
  const Q d = 2 * (a.re * (b.im - c.im) + b.re * (c.im - a.im) + c.re * (a.im - b.im));
  if (fabsq(d) < Q(1e-60L)) return false;
  const Q a2 = ModSq(a), b2 = ModSq(b), c2 = ModSq(c);
  centre = {(a2 * (b.im - c.im) + b2 * (c.im - a.im) + c2 * (a.im - b.im)) / d,
            (a2 * (c.re - b.re) + b2 * (a.re - c.re) + c2 * (b.re - a.re)) / d};
  return true;
}

// The tangent at b of the geodesic from b towards q: the geodesic runs on the circle through
// b, q and b's inverse 1 / conj(b) (a diameter when there is none), and the part inside the
// disk is less than half of it, so the tangent leans towards the chord. The circle is found
// with b at the origin: near the rim all three points lie close together, and their
// coordinates would cancel.
QC TangentTowards(QC b, QC q) {
  const QC chord = q - b;
  const Q bb = ModSq(b);
  QC centre;
  if (bb == 0 || fabsq(Cross(b, q)) < Q(1e-60L) ||
      !CircleCentre(QC{}, chord, ((1 - bb) / bb) * b, centre)) {
    return chord;
  }
  QC t = {-centre.im, centre.re};  // a quarter turn from the radius towards b
  if (Dot(t, chord) < 0) t = {-t.re, -t.im};
  return t;
}

Q ReferenceAngle(QC a, QC b, QC c) {
  const QC u = TangentTowards(b, a), v = TangentTowards(b, c);
  return atan2q(fabsq(Cross(u, v)), Dot(u, v));
}

Q ReferenceDistance(QC p, QC q) {
  return acoshq(1 + 2 * ModSq(p - q) / ((1 - ModSq(p)) * (1 - ModSq(q))));
}

Q Degrees(Q radians) { return radians * 180 / kPi; }

template <class R>
long double UlpOf() {
  return static_cast<long double>(UnitInLastPlace<R>());
}

// A vertex by polar coordinates, or an ideal point at an angle.
struct Vertex {
  long double radius;  // < 0: ideal
  long double theta;
};

template <class R>
BasicExtComplex<R> At(Vertex v) {
  if (v.radius < 0) return UnitDirection(CCis(R(v.theta) * Pi<R>() / R(180)));
  return PointFromPolar(R(v.radius), R(v.theta));
}

struct Row {
  const char* what;
  Vertex v[3];
};

// Far radii the build still keeps inside the disk.
template <class R>
double FarRadius() {
  return std::is_same_v<R, Real6> ? 25 : 40;
}

template <class R>
std::vector<Row> Rows() {
  const double far = FarRadius<R>();
  return {
      {"vertex at the centre", {{1, 0}, {0, 0}, {1.5, 100}}},
      {"an ordinary triangle", {{0.5, 10}, {1, 80}, {0.8, 200}}},
      {"obtuse", {{2, 170}, {0.3, 60}, {2, -50}}},
      {"all near the rim", {{far, 20}, {far, 21}, {far - 1, 22}}},
      {"one vertex near the rim", {{0.2, 0}, {far, 90}, {1, 200}}},
      {"nearly collinear", {{1, 30}, {1e-4, 120}, {1, 210}}},
      {"collinear on a diameter", {{1, 30}, {0.5, 30}, {1, 210}}},
      {"tiny", {{1, 40}, {1.000001, 40}, {1, 40.0001}}},
      // About 0.05 on each side: where 1 - |z| is 2e^-R, nothing much smaller is apart once
      // the positions are rounded.
      {"small near the rim",
       {{far - 3, 40}, {far - 3.05, 40}, {far - 3, 40 + 0.05L * 2 * std::exp(3.0L - far) * 180 / M_PIl}}},
      {"one ideal vertex", {{-1, 30}, {0.5, 100}, {1, 250}}},
      {"two ideal vertices", {{-1, 30}, {-1, 140}, {1, 250}}},
      {"two ideal vertices close together", {{-1, 30}, {-1, 30.01}, {0.1, 250}}},
      {"an ideal triangle", {{-1, 10}, {-1, 130}, {-1, 250}}},
  };
}

template <class R>
class AngleMeasuresTest : public ::testing::Test {
 protected:
  // Within ten times the floor, relative to the reference, and absolute where it is below 1
  // (in degrees, below a radian: two directions known to a rounding unit each are apart by
  // a small angle known to that much in radians, not relative to the angle).
  void ExpectNear(const std::string& what, R value, Q reference, long double floor,
                  bool degrees = false) {
    const long double v = static_cast<long double>(value);
    const long double ref = static_cast<long double>(reference);
    const long double error = std::fabs(static_cast<long double>(Q(v) - reference));
    const long double scale = std::max(degrees ? 180 / M_PIl : 1.0L, std::fabs(ref));
    EXPECT_LE(error, 10 * floor * scale) << what << ": " << v << " against " << ref;
    worst_ = std::max(worst_, error / (floor * scale));
  }
  ~AngleMeasuresTest() override {
    if (std::getenv("GYRO_PRECISION_TABLE") != nullptr) {
      std::printf("largest error over the floor: %.2Lf\n", worst_);
    }
  }
  long double worst_ = 0;
};
TYPED_TEST_SUITE(AngleMeasuresTest, hypmath_test::RealTypes);

// The floor of a row: the rounding unit over 1 - |z|^2 of its nearest vertex to the rim that
// is not ideal, the error a position there carries at the least.
template <class R>
long double FloorOf(const BasicExtComplex<R> (&z)[3], const bool (&ideal)[3]) {
  Q k = 1;
  for (int i = 0; i < 3; ++i) {
    if (!ideal[i]) k = std::min(k, 1 - ModSq(ToQuad(z[i])));
  }
  return UlpOf<R>() / static_cast<long double>(k);
}

TYPED_TEST(AngleMeasuresTest, TrianglesMeetTheReferenceFromTheCentreToTheRim) {
  using R = TypeParam;
  for (const Row& row : Rows<R>()) {
    BasicExtComplex<R> z[3];
    bool ideal[3];
    QC q[3];
    for (int i = 0; i < 3; ++i) {
      z[i] = At<R>(row.v[i]);
      ideal[i] = row.v[i].radius < 0;
      q[i] = ToQuad(z[i]);
    }
    const long double floor = FloorOf(z, ideal);
    const auto m = MeasureTriangle(z, ideal);
    ASSERT_TRUE(m.has_value()) << row.what;
    Q sum = 0;
    for (int i = 0; i < 3; ++i) {
      const Q angle = ideal[i] ? 0 : ReferenceAngle(q[(i + 2) % 3], q[i], q[(i + 1) % 3]);
      sum += angle;
      this->ExpectNear(std::string(row.what) + ", angle " + std::to_string(i), m->angles[i],
                       Degrees(angle), floor, true);
    }
    const Q area = kPi - sum;
    this->ExpectNear(std::string(row.what) + ", area", m->area, area, floor);
    this->ExpectNear(std::string(row.what) + ", defect", m->defect, Degrees(area), floor, true);
    this->ExpectNear(std::string(row.what) + ", sum", m->sum, Degrees(sum), floor, true);
    Q perimeter = 0;
    bool infinite = false;
    for (int i = 0; i < 3; ++i) {
      const int next = (i + 1) % 3;
      EXPECT_EQ(m->sideInfinite[i], ideal[i] || ideal[next]) << row.what;
      if (m->sideInfinite[i]) {
        infinite = true;
        continue;
      }
      const Q side = ReferenceDistance(q[i], q[next]);
      perimeter += side;
      this->ExpectNear(std::string(row.what) + ", side " + std::to_string(i), m->sides[i], side,
                       floor);
    }
    EXPECT_EQ(m->perimeterInfinite, infinite) << row.what;
    if (!infinite) {
      this->ExpectNear(std::string(row.what) + ", perimeter", m->perimeter, perimeter, floor);
    }
  }
}

TYPED_TEST(AngleMeasuresTest, KnownValuesAndTheDegenerate) {
  using R = TypeParam;
  const BasicExtComplex<R> o = ComplexZero<R>();
  // Rays from the centre are straight: the angle is the Euclidean one.
  EXPECT_TRUE(hypmath_test::RealNear(
      *VertexAngle(hypmath_test::C<R>(0.5), o, hypmath_test::C<R>(0, 0.3)), R(90)));
  EXPECT_TRUE(hypmath_test::RealNear(
      *VertexAngle(hypmath_test::C<R>(0.5), o, hypmath_test::C<R>(-0.2)), R(180)));
  // A vertex on one of the others has no angle; the same point twice gives 0.
  const BasicExtComplex<R> p = hypmath_test::C<R>(0.3, 0.1);
  EXPECT_FALSE(VertexAngle(p, p, hypmath_test::C<R>(0.1)).has_value());
  EXPECT_EQ(*VertexAngle(hypmath_test::C<R>(0.1), p, hypmath_test::C<R>(0.1)), R(0));
  const BasicExtComplex<R> z[3] = {p, p, hypmath_test::C<R>(0.1)};
  const bool none[3] = {false, false, false};
  EXPECT_FALSE(MeasureTriangle(z, none).has_value());
  // The ideal triangle: area pi, no angles, infinite sides.
  const BasicExtComplex<R> e[3] = {At<R>({-1, 0}), At<R>({-1, 120}), At<R>({-1, 240})};
  const bool all[3] = {true, true, true};
  const auto m = MeasureTriangle(e, all);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->area, Pi<R>());
  EXPECT_TRUE(hypmath_test::RealNear(m->defect, R(180)));
  EXPECT_TRUE(m->perimeterInfinite);
}

// Circles by the cosh form of the area, 2 pi (cosh r - 1), and sinh r from expq.
TYPED_TEST(AngleMeasuresTest, CirclesFromTinyToHuge) {
  using R = TypeParam;
  for (double r : {1e-9, 1e-5, 0.01, 0.3, 0.5, 0.7, 1.0, 5.0, 20.0, 40.0, 80.0}) {
    const R radius = R(r);
    const Q exact = static_cast<long double>(radius);
    const CircleMeasuresOf<R> m = MeasureCircle(radius);
    const Q circumference = kPi * (expq(exact) - expq(-exact));
    const Q area = 2 * kPi * (coshq(exact) - 1);
    const long double ulp = UlpOf<R>();
    auto relative = [](R value, Q reference) {
      return static_cast<long double>(fabsq((Q(static_cast<long double>(value)) - reference) /
                                            reference));
    };
    EXPECT_EQ(m.radius, radius);
    EXPECT_LE(relative(m.circumference, circumference), 10 * ulp) << r;
    // At r = 1e-9 the cosh form has only the 34 digits of quadruple precision minus 18.
    EXPECT_LE(relative(m.area, area), 10 * ulp + (r < 1e-6 ? 1e-14L : 0)) << r;
  }
}

// Lines meeting: the reference is the angle between their circles, each orthogonal to the
// unit circle (centre (a + b) / (1 + a.b)), or with a diameter; asymptotic and apart lines
// have none.
Q LinesReference(QC a, QC b, QC c, QC d) {
  auto centreOf = [](QC e1, QC e2, QC& centre) {
    const Q denominator = 1 + Dot(e1, e2);
    if (fabsq(denominator) < Q(1e-30L)) return false;
    centre = (1 / denominator) * (e1 + e2);
    return true;
  };
  QC o1, o2;
  const bool circle1 = centreOf(a, b, o1), circle2 = centreOf(c, d, o2);
  Q angle;
  if (circle1 && circle2) {
    const Q r1 = sqrtq(ModSq(a - o1)), r2 = sqrtq(ModSq(c - o2));
    angle = acosq((r1 * r1 + r2 * r2 - ModSq(o1 - o2)) / (2 * r1 * r2));
  } else if (!circle1 && !circle2) {
    angle = atan2q(fabsq(Cross(a, c)), Dot(a, c));
  } else {
    // A diameter in the direction u and a circle: where they cross, the sine of the angle
    // is the component of the circle's radius along u over the radius.
    const QC u = circle1 ? c : a;
    const QC o = circle1 ? o1 : o2;
    const Q r = sqrtq(ModSq(circle1 ? a - o1 : c - o2));
    const Q along = Dot(u, o);
    const Q t = along - sqrtq(along * along - 1) * (along > 0 ? 1 : -1);
    const QC x = t * u;
    angle = asinq(fabsq(Dot(u, x - o)) / r);
  }
  return angle > kPi / 2 ? kPi - angle : angle;
}

TYPED_TEST(AngleMeasuresTest, LinesMeetAtTheirAngleOrNotAtAll) {
  using R = TypeParam;
  struct Ends {
    double a, b, c, d;  // the angles of the four ideal ends, in degrees
    bool meet;
  };
  const Ends cases[] = {
      {0, 180, 90, 270, true},  // two diameters at the centre
      {0, 180, 60, 200, true},  {10, 150, 100, 300, true}, {0, 100, 95, 200, true},
      {0, 1, 0.5, 180, true},   {0, 100, 100, 200, false}, {0, 90, 180, 270, false},
      {0, 100, 0, 100, false},
  };
  for (const Ends& e : cases) {
    const BasicExtComplex<R> a = At<R>({-1, e.a}), b = At<R>({-1, e.b}), c = At<R>({-1, e.c}),
                             d = At<R>({-1, e.d});
    const auto m = AngleBetweenLines(a, b, c, d);
    ASSERT_EQ(m.has_value(), e.meet) << e.a << " " << e.b << " " << e.c << " " << e.d;
    if (!m) continue;
    const BasicExtComplex<R> where = m->where;
    const long double floor = UlpOf<R>() / static_cast<long double>(1 - ModSq(ToQuad(where)));
    this->ExpectNear("lines " + std::to_string(e.a) + " " + std::to_string(e.c), m->degrees,
                     Degrees(LinesReference(ToQuad(a), ToQuad(b), ToQuad(c), ToQuad(d))),
                     floor, true);
  }
}

// The angle of parallelism by sin(Pi(d)) = 1 / cosh d, with the distance to the line seen
// from the point: ends f and g there, sin t = |f - g| / 2, cos t = |f + g| / 2 and
// sinh^2(d/2) = cos^2 t / (2 sin t (1 + sin t)).
TYPED_TEST(AngleMeasuresTest, AngleOfParallelismNearAndFar) {
  using R = TypeParam;
  const double far = FarRadius<R>();
  struct Case {
    Vertex point;
    double end1, end2;
  };
  const Case cases[] = {
      {{0, 0}, 10, 100},    {{0.5, 200}, 10, 100}, {{3, 50}, 0, 180},
      {{far, 30}, 10, 100}, {{far, 55}, 10, 100},  {{1e-7, 0}, 90, 270},
  };
  for (const Case& c : cases) {
    const BasicExtComplex<R> p = At<R>(c.point);
    const BasicExtComplex<R> e1 = At<R>({-1, c.end1}), e2 = At<R>({-1, c.end2});
    const auto m = MeasureParallelism(p, e1, e2);
    ASSERT_TRUE(m.has_value());
    const QC qp = ToQuad(p);
    auto seen = [&](QC e) {
      const QC n = e - qp;
      const QC den = QC{1, 0} - Conj(qp) * e;
      return (1 / ModSq(den)) * (n * Conj(den));
    };
    const QC f = seen(ToQuad(e1)), g = seen(ToQuad(e2));
    const Q s = sqrtq(ModSq(f - g)) / 2, co = sqrtq(ModSq(f + g)) / 2;
    const Q distance = 2 * asinhq(sqrtq(co * co / (2 * s * (1 + s))));
    const long double floor = UlpOf<R>() / static_cast<long double>(1 - ModSq(qp));
    const std::string what = std::to_string(c.point.radius) + " " + std::to_string(c.point.theta);
    this->ExpectNear("distance at " + what, m->distance, distance, floor);
    this->ExpectNear("angle at " + what, m->degrees, Degrees(asinq(1 / coshq(distance))), floor,
                     true);
  }
}

}  // namespace
}  // namespace gyro
