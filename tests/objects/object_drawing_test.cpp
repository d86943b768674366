/*
 * Checks how construction objects are drawn, erased and hit, by reading pixels back from the
 * framebuffer and by placing the pointer by hand and asking IsNear. The fixture's builders show
 * each object as they add it, so several tests clear the screen before they look at a single
 * object. Expected places are worked out apart from the objects, from pixel and world conversions
 * or from the circle that carries a line. The last tests follow the order in which an object and
 * its descendants are hidden and drawn, and the redraw that a moved point causes.
 */
#include "objects/object_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/drawing_primitives.h"
#include "hypmath/geodesic_constructions.h"
#include "object_fixture.h"

namespace gyro {
namespace {

// Colour numbers as the framebuffer stores them, so they compare directly with what Pixel returns;
// the background is 0.
constexpr int kYellow = 14;
constexpr int kBrown = 6;
constexpr int kDarkGray = 8;
constexpr int kWhite = 15;

using ObjectDrawingTest = ObjectTest;

// A point that notes its name whenever it is drawn.
class RecordingPoint : public PointObject {
 public:
  RecordingPoint(ObjectContext& context, ObjectList parents, Definition definition,
                 std::string_view name, std::string& record)
      : PointObject(context, parents, Z(0.1, 0.1), definition, name), record_(record) {}
  void Draw() override {
    record_ += GetName();
    PointObject::Draw();
  }

 private:
  std::string& record_;
};

TEST_F(ObjectDrawingTest, LabelSitsSevenPixelsPerCharacterLeftOfAndAboveThePoint) {
  // Starting from the world coordinates of a pixel makes the point land exactly on (200, 150), so
  // the text and marker can be placed in whole pixels.
  const ExtComplex z = MakeComplex(WorldX(display, 200), WorldY(display, 150));
  ASSERT_EQ(ScreenXOf(display, z), 200);
  ASSERT_EQ(ScreenYOf(display, z), 150);
  struct Case {
    std::string name;
    int labelX;
  };
  // The label starts one character width further left than its own length: 200 - 7 * (1 + 1) = 186
  // for one character, 200 - 7 * (3 + 1) = 172 for three. Its top is 10 pixels above the point.
  for (const Case& c : {Case{"A", 186}, Case{"ABC", 172}}) {
    Graphics& graphics = platform.graphics;
    graphics.ClearScreen();
    graphics.SetColour(kYellow);
    graphics.WriteText(c.labelX, 140, c.name);
    DrawPointMarker(display, z, kYellow);
    const auto expected = Screen();
    // Both pictures would still agree if the font drew nothing, so the label's pixels are counted
    // by themselves. The ranges stop at column 197 and row 147, short of the marker around (200,
    // 150).
    int labelPixels = 0;
    for (int y = 130; y < 148; ++y) {
      for (int x = c.labelX; x < 198; ++x) labelPixels += Pixel(x, y) == kYellow ? 1 : 0;
    }
    ASSERT_GT(labelPixels, 0) << "the font wrote nothing";
    graphics.ClearScreen();

    PointObject* point = Free(Re(z), Im(z), c.name);
    EXPECT_EQ(Screen(), expected) << c.name;
    Hide(point);
    EXPECT_EQ(Screen(), Framebuffer::Pixels{}) << "hiding erases the label and the marker";
  }
}

TEST_F(ObjectDrawingTest, HidingAPointWipesItsSquareAlsoWhereALineCrossesIt) {
  PointObject* p = Free(0.2, 0);
  PointObject* q = Free(-0.4, 0);
  LineThrough(p, q);  // the real axis, straight across the point
  // The line was drawn after the point, so the point is shown again to bring its marker back on
  // top before it is hidden.
  Show(p);
  const int x = ScreenXOf(display, p->StoredPosition());
  const int y = ScreenYOf(display, p->StoredPosition());
  EXPECT_EQ(Pixel(x, y), kYellow);
  Hide(p);
  // Hiding paints the whole 3 by 3 square in the background colour and does not bring back the
  // line beneath it. The gap stays until the line is drawn again.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(Pixel(x + dx, y + dy), 0) << dx << "," << dy;
  }
  EXPECT_EQ(Pixel(x + 5, y), kWhite) << "the line away from the point stays";
}

TEST_F(ObjectDrawingTest, UndefinedObjectsDrawNothingAndAreNeverHit) {
  PointObject* a = Free(-0.5, 0);
  PointObject* b = Free(0.5, 0);
  PointObject* c = Free(0, 0.5);
  PointObject* d = Free(0.6, 0.45);
  LineObject* ab = LineThrough(a, b);
  LineObject* cd = LineThrough(c, d);
  platform.graphics.ClearScreen();
  const auto before = Screen();
  // The real axis and the line cd do not meet, so this intersection has no position, and
  // everything built on it below is undefined too. The circles take it once as the centre and once
  // as the point on the circle, since either parent can be the missing one.
  PointObject* nowhere = PointOf(Definition::IntersectOfLines, {ab, cd});
  ASSERT_TRUE(IsUndefined(Position(nowhere)));
  std::vector<ConstructionObject*> built = {
      nowhere,
      LineThrough(nowhere, c),
      Segment(nowhere, c),
      RayOf(Definition::VertexAndOtherPoint, c, nowhere),
      CircleThrough(nowhere, c),
      FixedCircle(nowhere, 0.3),
      CircleThrough(c, nowhere),
  };
  for (ConstructionObject* object : built) {
    Show(object);
    Hide(object);
    // A grid of every seventh pixel covers the whole screen with 92 * 69 = 6348 pointer places for
    // each object, enough to notice a hit area left at some default position.
    for (int x = 0; x < 640; x += 7) {
      for (int y = 0; y < 480; y += 7) {
        PointAtPixel(x, y);
        ASSERT_FALSE(object->IsNear()) << KindName(object->GetKind()) << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(Screen(), before);
}

TEST_F(ObjectDrawingTest, PointHitWithinTwoHundredthsOfAUnit) {
  const ExtComplex z = MakeComplex(WorldX(display, 300), WorldY(display, 200));
  PointObject* p = Free(Re(z), Im(z));
  // The width of one pixel in world units, about 0.0043 here. Four pixels are then about 0.017
  // away and hit, while five are about 0.022 away and miss.
  const long double pixel =
      Re(MakeComplex(WorldX(display, 1), Real(0))) - Re(MakeComplex(WorldX(display, 0), Real(0)));
  for (int offset = 0; offset <= 8; ++offset) {
    const bool within = offset * pixel <= 0.02L;
    PointAtPixel(300 + offset, 200);
    EXPECT_EQ(p->IsNear(), within) << offset;
    PointAtPixel(300, 200 - offset);
    EXPECT_EQ(p->IsNear(), within) << offset;
  }
}

// A diameter is the limit of the arcs that look straight, and is hit along itself like them.
TEST_F(ObjectDrawingTest, DiameterIsDrawnStraightAndHitAlongItself) {
  PointObject* origin = Free(0, 0);
  PointObject* half = Free(0.5, 0);
  LineObject* diameter = LineThrough(origin, half);
  platform.graphics.ClearScreen();
  Show(diameter);
  for (int x = 8; x <= 460; ++x) ASSERT_EQ(Pixel(x, 250), kWhite) << x;
  EXPECT_EQ(Pixel(234, 240), 0);
  for (int x = 20; x <= 440; x += 20) {
    PointAtPixel(x, 250);
    EXPECT_TRUE(diameter->IsNear()) << x;
    PointAtPixel(x, 250 - 6);  // 0.026 away
    EXPECT_FALSE(diameter->IsNear()) << x;
  }
}

TEST_F(ObjectDrawingTest, LineOffTheCentreIsTheArcBetweenItsEndsAndIsHitAlongIt) {
  LineObject* line = LineThrough(Free(0, 0.5), Free(0.5, 0.5));
  platform.graphics.ClearScreen();
  Show(line);
  const LineGeometryValues g = LineGeometry(line);
  // A line through the disk's centre has no finite carrying circle, and the arithmetic below needs
  // one.
  ASSERT_TRUE(IsFinite(g.Centre));
  // The middle of the arc is the point of the carrying circle nearest the disk centre.
  const long double radius = Distance(g.End1, g.Centre);
  // The carrying circle meets the unit circle at right angles. For these two points its centre is
  // (0.25, 1.25), at distance 1.275, and its radius is 0.791, so the middle of the arc lies 0.484
  // from the disk's centre. The middle of the chord lies about 0.784 out, far enough to tell arc
  // from chord.
  const long double centreDistance = Distance(g.Centre, Z(0));
  const ExtComplex middle = CScale(Real((centreDistance - radius) / centreDistance), g.Centre);
  const ExtComplex chordMiddle = CScale(Real(0.5), CAdd(g.End1, g.End2));
  bool drawnNearMiddle = false;
  // Rounding may put the arc one pixel beside the computed middle, so any white pixel in the 3 by
  // 3 square counts.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      drawnNearMiddle |=
          Pixel(ScreenXOf(display, middle) + dx, ScreenYOf(display, middle) + dy) == kWhite;
    }
  }
  EXPECT_TRUE(drawnNearMiddle);
  EXPECT_EQ(PixelAt(chordMiddle), 0) << "an arc, not the chord";
  PointAt(middle);
  EXPECT_TRUE(line->IsNear());
  PointAt(chordMiddle);
  EXPECT_FALSE(line->IsNear());
  // Anywhere on the carrying circle, also outside the disk.
  PointAt(CAdd(g.Centre, CScale(Real(radius), CCis(Real(-1.5)))));
  EXPECT_TRUE(line->IsNear());
}

TEST_F(ObjectDrawingTest, CircleIsHitWithinOneHundredthOfItsImageOnEitherSide) {
  CircleObject* circle = FixedCircle(Free(0, 0), 1.0);
  // A circle of hyperbolic radius r around the disk's centre appears with Euclidean radius tanh(r
  // / 2), which is about 0.462 for r = 1. The hit distance is measured from this image, not in
  // hyperbolic length.
  const long double imageRadius = std::tanh(0.5L);
  int inside = 0, outside = 0;
  for (int x = 300; x <= 360; ++x) {
    const ExtComplex m = MakeComplex(WorldX(display, x), WorldY(display, 250));
    const long double d = Distance(m, Z(0)) - imageRadius;
    // Pixels practically on the border of the hit band are passed over, since rounding could
    // decide them either way.
    if (std::fabs(std::fabs(d) - 0.01L) < 1e-6L) continue;
    const bool expected = std::fabs(d) < 0.01L;
    PointAtPixel(x, 250);
    EXPECT_EQ(circle->IsNear(), expected) << x;
    // Counting hits on each side keeps the test from passing when the scanned columns miss the
    // band or reach only half of it.
    if (expected) (d < 0 ? inside : outside) += 1;
  }
  EXPECT_GT(inside, 0);
  EXPECT_GT(outside, 0);
}

TEST_F(ObjectDrawingTest, SegmentIsHitBesideItsMiddleButNotBeyondItsEnds) {
  const ExtComplex a = Z(0.2), b = Z(0, 0.5);
  PointObject* pa = Free(0.2, 0);
  PointObject* pb = Free(0, 0.5);
  LineSegObject* seg = Segment(pa, pb);
  const ExtComplex middle = Position(PointOf(Definition::Midpoint, {pa, pb}));
  // 1 / conj(a) is the mirror image of a in the unit circle, and a circle through both meets the
  // unit circle at right angles. The circle through a, b and that image therefore carries the
  // segment. Here the image of 0.2 is 5 and the centre is (2.6, 1.25). The construction needs a to
  // be other than 0.
  const ExtComplex centre = Circumcentre(a, b, CDiv(ComplexOne<Real>(), CConj(a)));
  const Real radius = EuclidDistance(a, centre);
  const ExtComplex outward = CScale(Real(1) / EuclidDistance(middle, centre), CSub(middle, centre));
  PointAt(CAdd(middle, CScale(Real(0.01L), outward)));
  EXPECT_TRUE(seg->IsNear());
  PointAt(CSub(middle, CScale(Real(0.01L), outward)));
  EXPECT_TRUE(seg->IsNear());
  PointAt(CAdd(middle, CScale(Real(0.04L), outward)));
  EXPECT_FALSE(seg->IsNear());
  // Along the carrying circle, a little past each end.
  const Real angleA = CArg(CSub(a, centre));
  const Real angleB = CArg(CSub(b, centre));
  // The sign tells which way round the centre leads from a to b. Taking the argument of the
  // quotient avoids the jump at pi that subtracting two angles could meet. Here a lies at about
  // -2.66 and b at -2.86, so the sign is -1 and the places past the ends are at -2.61 and -2.91.
  const Real towardsB = CArg(CDiv(CSub(b, centre), CSub(a, centre))) > Real(0) ? Real(1) : Real(-1);
  for (Real angle : {angleA - Real(0.05L) * towardsB, angleB + Real(0.05L) * towardsB}) {
    PointAt(CAdd(centre, CScale(radius, CCis(angle))));
    EXPECT_FALSE(seg->IsNear());
  }
  // And a hair inside each end, still on the segment.
  for (Real angle : {angleA + Real(0.02L) * towardsB, angleB - Real(0.02L) * towardsB}) {
    PointAt(CAdd(centre, CScale(radius, CCis(angle))));
    EXPECT_TRUE(seg->IsNear());
  }
}

TEST_F(ObjectDrawingTest, ShortSegmentsAreNeverHitAndSegmentsOnADiameterAreHitAlongThemselves) {
  // The ends are only 0.005 apart, about one pixel, and the pointer misses this segment even when
  // placed right on its middle.
  LineSegObject* tiny = Segment(Free(0.3, 0.2), Free(0.305, 0.2));
  LineSegObject* diameter = Segment(Free(0.1, 0.1), Free(0.4, 0.4));
  // This place is on the same diameter but past the end at (0.4, 0.4), so only the check of the
  // ends can refuse it.
  PointAtPixel(ScreenXOf(display, Z(0.6, 0.6)), ScreenYOf(display, Z(0.6, 0.6)));
  EXPECT_FALSE(diameter->IsNear()) << "beyond its end";
  for (int dx = -2; dx <= 2; ++dx) {
    for (int dy = -2; dy <= 2; ++dy) {
      PointAtPixel(ScreenXOf(display, Z(0.3025, 0.2)) + dx,
                   ScreenYOf(display, Z(0.3025, 0.2)) + dy);
      EXPECT_FALSE(tiny->IsNear());
      PointAtPixel(ScreenXOf(display, Z(0.25, 0.25)) + dx, ScreenYOf(display, Z(0.25, 0.25)) + dy);
      EXPECT_TRUE(diameter->IsNear());
    }
  }
}

TEST_F(ObjectDrawingTest, RayIsHitTowardsItsEndButNotBehindItsVertex) {
  PointObject* vertex = Free(0.3, 0);
  PointObject* through = Free(0.3, 0.3);
  // The parents go in with the point passed through first and the vertex second; swapped, the ray
  // would start at (0.3, 0.3).
  RayObject* ray = RayOf(Definition::VertexAndOtherPoint, through, vertex);
  const ExtComplex v = Z(0.3), e = RayEnd(ray);
  const ExtComplex centre = Circumcentre(v, e, CDiv(ComplexOne<Real>(), CConj(v)));
  const Real radius = EuclidDistance(v, centre);
  PointAt(Z(0.3, 0.3));
  EXPECT_TRUE(ray->IsNear());
  const Real angleV = CArg(CSub(v, centre));
  const Real towardsE = CArg(CDiv(CSub(e, centre), CSub(v, centre))) > Real(0) ? Real(1) : Real(-1);
  // With a radius of about 1.52, a step of 0.05 radians is about 0.076 along the carrying circle.
  // The pointer is still exactly on the circle, so the miss comes from being behind the vertex and
  // not from the distance to the curve.
  PointAt(CAdd(centre, CScale(radius, CCis(angleV - Real(0.05L) * towardsE))));
  EXPECT_FALSE(ray->IsNear());
}

TEST_F(ObjectDrawingTest, ShowWithDescendantsLeavesThePointMarkerOnTop) {
  PointObject* p = Free(0.2, 0.1);
  PointObject* q = Free(-0.4, 0.3);
  PointObject* r = Free(0.5, -0.2);
  Segment(p, q);
  LineThrough(r, p);
  platform.graphics.ClearScreen();
  // The segment and the line both pass through p. They have to be drawn before it, or their white
  // would cover parts of the marker, whose centre, sides and corners each have their own colour.
  ShowWithDescendants(p);
  const int x = ScreenXOf(display, p->StoredPosition());
  const int y = ScreenYOf(display, p->StoredPosition());
  EXPECT_EQ(Pixel(x, y), kYellow);
  for (auto [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}})
    EXPECT_EQ(Pixel(x + dx, y + dy), kBrown);
  for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
    EXPECT_EQ(Pixel(x + dx, y + dy), kDarkGray);
  }
}

TEST_F(ObjectDrawingTest, DescendantsAreDrawnOnceEachAfterEverythingBuiltOnThem) {
  // P and Q; A the midpoint of P and Q; B of P and A; C of A and B: C depends on P by
  // three paths.
  std::string record;
  PointObject* p = Free(0.1, 0.1, "P");
  PointObject* q = Free(-0.3, 0.2, "Q");
  auto midpoint = [&](const char* name, ConstructionObject* one, ConstructionObject* two) {
    return Add(
        new RecordingPoint(context, Parents({one, two}), Definition::Midpoint, name, record));
  };
  RecordingPoint* a = midpoint("A", p, q);
  RecordingPoint* b = midpoint("B", p, a);
  midpoint("C", a, b);
  // Adding the points has already shown and recorded them, so the record starts afresh here.
  record.clear();
  const long before = backend.hides;
  // The paths to C are P-A-C, P-B-C and P-A-B-C. A plain walk down them would draw C three times
  // and B twice, and could reach A before the points built on it.
  ShowWithDescendants(p);
  EXPECT_EQ(record, "CBA");  // then P, which does not record
  // Every Draw hides the pointer once, so four hides mean one drawing each for C, B, A and P; this
  // also counts P, which the record leaves out.
  EXPECT_EQ(backend.hides - before, 4);
  record.clear();
  // The record fills here too because hiding also goes through Draw. The order is the same as for
  // showing, with the object itself last.
  HideWithDescendants(a);
  EXPECT_EQ(record, "CBA");
}

TEST_F(ObjectDrawingTest, ADragStepErasesDependentsWhereTheyWereAndDrawsThemWhereTheyAre) {
  PointObject* p = Free(0.2, 0.1);
  PointObject* q = Free(-0.4, 0.3);
  PointObject* mid = PointOf(Definition::Midpoint, {p, q});
  const ExtComplex before = Position(mid);
  EXPECT_EQ(PixelAt(before), kYellow);
  // No Show or Hide is called here: SetPosition itself has to erase the midpoint at its old place
  // before the move and draw it at the new one afterwards.
  p->SetPosition(Z(0.5, -0.3));
  const ExtComplex after = Position(mid);
  // The two places must be well apart, here more than about 11 pixels, or the new marker could
  // cover the old place and hide whether it was erased.
  ASSERT_GT(Distance(before, after), 0.05L);
  EXPECT_EQ(PixelAt(before), 0);
  EXPECT_EQ(PixelAt(after), kYellow);
  EXPECT_EQ(PixelAt(Z(0.5, -0.3)), kYellow);
}

}  // namespace
}  // namespace gyro
