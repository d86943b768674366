#include "objects/straight_geodesics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hypmath/hyperbolic_measures.h"
#include "object_fixture.h"

namespace gyro {
namespace {

constexpr int kWhite = 15;
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Points typed as polar coordinates, as a user would, and not shown, so that the screen holds
// only the object under test.
class StraightGeodesicsTest : public ObjectTest {
 protected:
  PointObject* Typed(double radius, double degrees) {
    return Hidden(PointFromPolar(Real(radius), Real(degrees)));
  }
  PointObject* Hidden(ExtComplex z) {
    auto* point = new PointObject(context, Parents({}), z, Definition::Coordinate, "");
    ListAdd(point, objects);
    return point;
  }
  IdealPointObject* HiddenIdeal(ExtComplex z) {
    auto* point = new IdealPointObject(context, Parents({}), z, Definition::Coordinate, "");
    ListAdd(point, objects);
    return point;
  }
  // The object alone on a cleared screen.
  void ShowAlone(ConstructionObject* object) {
    platform.graphics.ClearScreen();
    Show(object);
  }
  long double PixelsPerUnit() const {
    return 1 / std::fabs(static_cast<long double>(WorldX(display, 1) - WorldX(display, 0)));
  }
};

// Where an object truly lies, in world coordinates computed here from the exact geometry: the
// straight piece between two points (a segment, or a ray from its vertex to the rim), or the
// whole straight line through them.
struct Straight {
  long double x1, y1, x2, y2;
  enum Extent { Segment, Ray, Line } extent;
};

Straight Diameter(long double degrees) {
  const long double t = degrees * kPi / 180;
  return {-std::cos(t), -std::sin(t), std::cos(t), std::sin(t), Straight::Line};
}

// The distance from (x, y) to the straight piece, and whether (x, y) lies beside it rather
// than beyond an end.
long double DistanceTo(const Straight& s, long double x, long double y, bool* beside) {
  const long double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const long double length = std::hypot(dx, dy);
  const long double along = ((x - s.x1) * dx + (y - s.y1) * dy) / length;
  *beside = s.extent == Straight::Line || (along > 0 && along < length);
  return std::fabs((x - s.x1) * dy - (y - s.y1) * dx) / length;
}

struct Case {
  std::string what;
  ConstructionObject* object;
  Straight truth;
};

// Every lit pixel lies within a pixel and a half of the truth, and the truth is lit along
// nine tenths of its length inside the disk; the object is hit wherever the pointer is well
// within 0.02 of it and nowhere farther than that.
void ExpectDrawnAndHitWhereItBelongs(const Case& c, long double pixelsPerUnit,
                                     const Display& display,
                                     const Framebuffer& screen, SteeredBackend& backend) {
  const Straight& s = c.truth;
  // A straight run lights one pixel per step along its longer axis.
  const long double visible = std::fmax(std::fabs(s.x2 - s.x1), std::fabs(s.y2 - s.y1));
  int lit = 0, astray = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (screen.Get(x, y) != kWhite) continue;
      ++lit;
      bool beside = false;
      const long double wx = static_cast<long double>(WorldX(display, x));
      const long double wy = static_cast<long double>(WorldY(display, y));
      if (DistanceTo(s, wx, wy, &beside) * pixelsPerUnit > 1.5L) ++astray;
    }
  }
  EXPECT_EQ(astray, 0) << c.what << ": pixels away from where it belongs";
  EXPECT_GE(lit, 0.9L * visible * pixelsPerUnit) << c.what << ": too little drawn";
  const long double slack = 1.5L / pixelsPerUnit;
  int wrongHits = 0, misses = 0;
  for (int y = 0; y < 480; y += 2) {
    for (int x = 0; x < 640; x += 2) {
      backend.pointer.x = x;
      backend.pointer.y = y;
      bool beside = false;
      const long double d = DistanceTo(s, static_cast<long double>(WorldX(display, x)),
                                       static_cast<long double>(WorldY(display, y)), &beside);
      const bool hit = c.object->IsNear();
      if (hit && d > 0.02L + slack) ++wrongHits;
      if (!hit && beside && d < 0.02L - slack) {
        // Within reach of an end a segment or ray may stop short; only the middle must hit.
        const long double toStart = std::hypot(static_cast<long double>(WorldX(display, x)) - s.x1,
                                               static_cast<long double>(WorldY(display, y)) - s.y1);
        const long double toEnd = std::hypot(static_cast<long double>(WorldX(display, x)) - s.x2,
                                             static_cast<long double>(WorldY(display, y)) - s.y2);
        if (s.extent == Straight::Line || std::fmin(toStart, toEnd) > 0.05L) ++misses;
      }
    }
  }
  EXPECT_EQ(wrongHits, 0) << c.what << ": hit away from itself";
  EXPECT_EQ(misses, 0) << c.what << ": missed beside itself";
}

TEST_F(StraightGeodesicsTest, LinesNearTheCentreAreDrawnAndHitAsTheirChords) {
  const ExtComplex p30 = PointFromPolar(Real(1), Real(30));
  const ExtComplex q210 = PointFromPolar(Real(0.5), Real(210));
  PointObject* left = Typed(1, 180);
  PointObject* right = Typed(1, 0);
  PointObject* vertex = Hidden(p30);
  PointObject* through = Hidden(q210);
  PointObject* middle = Add(new PointObject(context, Parents({left, right}), ComplexZero<Real>(),
                                            Definition::Midpoint, ""));
  Hide(middle);
  const Case cases[] = {
      {"line through (1, 0) and (1, 180)", LineThrough(right, left), Diameter(0)},
      {"line through (1, 90) and (1, 270)", LineThrough(Typed(1, 90), Typed(1, 270)), Diameter(90)},
      {"line through two points on one radius", LineThrough(Typed(0.5, 30), Typed(1.5, 30)),
       Diameter(30)},
      {"segment through the centre", Segment(vertex, through),
       {Re(p30), Im(p30), Re(q210), Im(q210), Straight::Segment}},
      {"ray through the centre", RayOf(Definition::VertexAndOtherPoint, through, vertex),
       {Re(p30), Im(p30), -std::cos(kPi / 6), -std::sin(kPi / 6), Straight::Ray}},
      {"line through the midpoint of (1, 0) and (1, 180)", LineThrough(middle, Typed(0.7, 60)),
       Diameter(60)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(IsFinite(LineGeometry(c.object).End1) || c.object->GetKind() != ObjectKind::Line)
        << c.what;
    ShowAlone(c.object);
    ExpectDrawnAndHitWhereItBelongs(c, PixelsPerUnit(), display, platform.framebuffer, backend);
  }
}

// A line whose carrying circle is far out but still bends visibly (centre 30, departing from
// its chord by 1/60, about four pixels) stays an arc, drawn and hit along the circle.
TEST_F(StraightGeodesicsTest, ArcsThatVisiblyBendStayArcs) {
  const long double c = 30, x = 1 / c, y = std::sqrt(1 - x * x);
  const long double radius = std::sqrt(c * c - 1);
  LineObject* line = LineThrough(HiddenIdeal(Z(static_cast<double>(x), static_cast<double>(y))),
                                 HiddenIdeal(Z(static_cast<double>(x), static_cast<double>(-y))));
  ShowAlone(line);
  EXPECT_FALSE(LooksStraight(display, LineGeometry(line).End1, LineGeometry(line).End2));
  const ExtComplex arcMiddle = Z(static_cast<double>(c - radius));
  const ExtComplex chordMiddle = Z(static_cast<double>(x));
  EXPECT_EQ(PixelAt(arcMiddle), kWhite);
  EXPECT_EQ(PixelAt(chordMiddle), 0) << "an arc, not its chord";
  int wrongHits = 0, misses = 0;
  const long double slack = 1.5L / PixelsPerUnit();
  for (int py = 0; py < 480; py += 2) {
    for (int px = 0; px < 640; px += 2) {
      PointAtPixel(px, py);
      const long double d =
          std::fabs(std::hypot(static_cast<long double>(WorldX(display, px)) - c,
                               static_cast<long double>(WorldY(display, py))) - radius);
      const bool hit = line->IsNear();
      wrongHits += hit && d > 0.02L + slack;
      misses += !hit && d < 0.02L - slack;
    }
  }
  EXPECT_EQ(wrongHits, 0);
  EXPECT_EQ(misses, 0);
}

// The threshold is half a pixel of the screen the objects are drawn on: an arc that departs
// from its chord by less is straight, one that departs by more is not.
TEST_F(StraightGeodesicsTest, StraightMeansWithinHalfAPixelOfTheChord) {
  const long double halfPixel = 0.5L / PixelsPerUnit();
  for (const long double factor : {0.9L, 1.1L}) {
    // Ends at angles +-(90 - phi) degrees about the real axis depart by about phi/2 (radians).
    const long double phi = 2 * factor * halfPixel;
    const long double t = kPi / 2 - phi;
    const ExtComplex e1 = Z(static_cast<double>(std::cos(t)), static_cast<double>(std::sin(t)));
    const ExtComplex e2 = Z(static_cast<double>(std::cos(t)), static_cast<double>(-std::sin(t)));
    EXPECT_EQ(LooksStraight(display, e1, e2), factor < 1) << static_cast<double>(factor);
  }
  EXPECT_FALSE(LooksStraight(display, ComplexUndefined<Real>(), Z(1)));
}

}  // namespace
}  // namespace gyro
