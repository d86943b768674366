/*
 * Draws single primitives on the blue screen of the fixture and probes chosen pixels, both where
 * the figure must pass and where it must not. World points go through the same ScreenXOf and
 * ScreenYOf conversion as the display uses, while the disk tests name screen pixels directly.
 * ArcVertexAngles is tested without a screen, because it fixes which chords make up an arc. Input
 * without a position is checked by the framebuffer's version, which must not move.
 */
#include "display/drawing_primitives.h"

#include <string>
#include <vector>

#include "display_fixture.h"

namespace gyro {
namespace {

class DrawingPrimitivesTest : public DisplayTest {
 protected:
  // The colour of the pixel on which a world point falls.
  int PixelAt(ExtComplex z) { return Pixel(ScreenXOf(display, z), ScreenYOf(display, z)); }
  ExtComplex Z(double re, double im) { return MakeComplex(Real(re), Real(im)); }
};

// Widens the vertex angles to long double, so that one table of expected values serves whichever
// Real the build has. The finite angles used here are exact, which allows comparison without a
// tolerance.
std::vector<long double> Angles(double a, double b) {
  std::vector<long double> out;
  for (Real t : ArcVertexAngles(Real(a), Real(b))) out.push_back(static_cast<long double>(t));
  return out;
}

TEST(ArcVertexAnglesTest, StepsOfTwoDegreesEndingExactlyAtTheLastAngle) {
  struct Case {
    double a, b;
    std::vector<long double> angles;
  };
  // From 10 to 15 the steps reach 14, and as 16 would pass the end, 15 closes the list. From 10 to
  // 14 the last step meets the end, which must not appear twice. Equal angles still give two
  // vertices.
  const Case cases[] = {
      {10, 15, {10, 12, 14, 15}},
      {15, 10, {10, 12, 14, 15}},  // exchanged into increasing order
      {10, 14, {10, 12, 14}},
      {10, 12, {10, 12}},  // b - a <= 2: one chord
      {10, 11.5, {10, 11.5}},
      {30, 30, {30, 30}},  // a zero-length chord
      {-3, 1, {-3, -1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Angles(c.a, c.b), c.angles) << c.a << " to " << c.b;
}

TEST(ArcVertexAnglesTest, UnboundedInputEndsWithoutNoise) {
  // The angles are put in increasing order, not taken modulo 360, so the arc runs from 10 up to
  // 350: 340 degrees in steps of 2 make 170 chords and 171 vertices.
  const std::vector<long double> wrapped = Angles(350, 10);  // the long way round
  ASSERT_EQ(wrapped.size(), 171u);
  EXPECT_EQ(wrapped.front(), 10);
  EXPECT_EQ(wrapped[1], 12);
  EXPECT_EQ(wrapped.back(), 350);

  // Without the cap the vertex count would grow with the angle; 360 degrees in steps of 2 give 181
  // vertices.
  const std::vector<long double> huge = Angles(0, 1e30);  // capped at one full turn
  ASSERT_EQ(huge.size(), 181u);
  EXPECT_EQ(huge.back(), 360);

  // An angle that is NaN or infinite gives no vertices at all, so there is nothing to join by
  // chords.
  EXPECT_TRUE(ArcVertexAngles(NotANumber<Real>(), Real(10)).empty());
  EXPECT_TRUE(ArcVertexAngles(Real(0), InfiniteReal<Real>()).empty());
}

TEST_F(DrawingPrimitivesTest, ArcFollowsTheCircleTheLongWayWhenTheAnglesAreExchanged) {
  platform.graphics.SetColour(14);
  // 350 and 10 are exchanged, so the arc passes 90 and 180 degrees and leaves open only the 20
  // degrees around angle 0.
  DrawWorldArc(display, Real(0), Real(0), Real(350), Real(10), Real(0.5));
  EXPECT_EQ(PixelAt(Z(-0.5, 0)), 14);    // 180 degrees lies on the long arc
  EXPECT_EQ(PixelAt(Z(0, 0.5)), 14);     // 90 degrees
  EXPECT_EQ(PixelAt(Z(0.5, 0)), kBlue);  // 0 degrees does not
  // Pi / 18 is 10 degrees in radians, the first vertex of the arc.
  EXPECT_EQ(PixelAt(MakeComplex(Real(0.5) * Cos(Pi<Real>() / Real(18)),
                                Real(0.5) * Sin(Pi<Real>() / Real(18)))),
            14);  // the ends, 10 and 350 degrees
}

TEST_F(DrawingPrimitivesTest, MarkerColoursPairBrightAndDark) {
  struct Case {
    int colour, neighbours;
  };
  // The neighbour is the colour with 8 added or taken away: 14 gives 6, 0 gives 8, and 6 gives 14
  // again.
  const Case cases[] = {{14, 6}, {11, 3}, {0, 8}, {15, 7}, {6, 14}};
  // Exclusive-or mode must not matter: the marker sets its pixels.
  platform.graphics.SetWriteMode(WriteMode::ExclusiveOr);
  for (const Case& c : cases) {
    // The colour also sets the place, from -0.8 for 0 to 0.7 for 15, so the markers do not overlap
    // and each one has blue around it.
    const ExtComplex z = Z(0.1 * c.colour - 0.8, 0.3);
    DrawPointMarker(display, z, c.colour);
    const int x = ScreenXOf(display, z);
    const int y = ScreenYOf(display, z);
    EXPECT_EQ(Pixel(x, y), c.colour) << c.colour;
    // The four pixels sharing an edge with the centre take the paired colour.
    for (auto [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
      EXPECT_EQ(Pixel(x + dx, y + dy), c.neighbours) << c.colour << " at " << dx << "," << dy;
    }
    // The four corners are dark grey whatever the colour of the point.
    for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
      EXPECT_EQ(Pixel(x + dx, y + dy), kDarkGray) << c.colour << " at " << dx << "," << dy;
    }
    // Two pixels from the centre the background is untouched, so the marker is three pixels wide.
    EXPECT_EQ(Pixel(x + 2, y), kBlue) << c.colour;
  }
  // The fill style stays solid dark grey.
  platform.graphics.SetWriteMode(WriteMode::Copy);
  platform.graphics.Bar(600, 400, 610, 410);
  EXPECT_EQ(Pixel(605, 405), kDarkGray);
}

TEST_F(DrawingPrimitivesTest, NothingIsDrawnForPointsWithoutAPosition) {
  const ExtComplex undefined = ComplexUndefined<Real>();
  const ExtComplex infinity = ComplexInfinity<Real>();
  const ExtComplex half = Z(0.5, 0);
  platform.graphics.SetColour(14);
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. All of them take two
    // points, and those that need only one leave the other unnamed.
    void (*draw)(Display&, ExtComplex, ExtComplex);
    ExtComplex p, q;
  };
  const Case cases[] = {
      {"segment from undefined", [](Display& d, ExtComplex p, ExtComplex q) { DrawSegment(d, p, q); },
       undefined, half},
      {"segment to undefined", [](Display& d, ExtComplex p, ExtComplex q) { DrawSegment(d, p, q); },
       half, undefined},
      {"segment to infinity", [](Display& d, ExtComplex p, ExtComplex q) { DrawSegment(d, p, q); },
       half, infinity},
      {"geodesic from undefined",
       [](Display& d, ExtComplex p, ExtComplex q) { DrawSegmentArc(d, p, q); }, undefined, half},
      {"geodesic to undefined",
       [](Display& d, ExtComplex p, ExtComplex q) { DrawSegmentArc(d, p, q); }, half, undefined},
      {"circle about undefined",
       [](Display& d, ExtComplex p, ExtComplex) { DrawCircle(d, p, Real(0.5)); }, undefined, half},
      {"circle of no radius",
       [](Display& d, ExtComplex p, ExtComplex) { DrawCircle(d, p, NotANumber<Real>()); }, half,
       half},
      {"circle of negative radius",
       [](Display& d, ExtComplex p, ExtComplex) { DrawCircle(d, p, Real(-1)); }, half, half},
      {"arc about infinity",
       [](Display& d, ExtComplex p, ExtComplex) { DrawArc(d, p, Real(0), Real(90), Real(1)); },
       infinity, half},
      {"marker of undefined",
       [](Display& d, ExtComplex p, ExtComplex) { DrawPointMarker(d, p, 14); }, undefined, half},
      {"line to NaN",
       [](Display& d, ExtComplex, ExtComplex) {
         DrawWorldLine(d, Real(0), Real(0), NotANumber<Real>(), Real(0));
       },
       half, half},
  };
  for (const Case& c : cases) {
    // The version is read afresh for each row, so a row that does draw fails alone and does not
    // upset the rows after it.
    const std::uint64_t before = Version();
    c.draw(display, c.p, c.q);
    EXPECT_EQ(Version(), before) << c.what;
  }
}

TEST_F(DrawingPrimitivesTest, DiskIsBlackWithAWhiteCentreMarker) {
  DrawDisk(display);
  // The centre of the disk is pixel (234, 250). White is 15, so the pixels beside it are 7 and the
  // corners dark grey, as for a point marker.
  EXPECT_EQ(Pixel(234, 250), 15);
  EXPECT_EQ(Pixel(235, 250), 7);
  EXPECT_EQ(Pixel(234, 249), 7);
  EXPECT_EQ(Pixel(235, 251), kDarkGray);
  // Four points 224 pixels from the centre, just inside the rim, and one well within the disk.
  for (auto [x, y] : {std::pair{10, 250}, {458, 250}, {234, 26}, {234, 474}, {300, 300}}) {
    EXPECT_EQ(Pixel(x, y), 0) << x << "," << y;
  }
  // Points 229 or 230 pixels from the centre lie just outside, which holds the radius between the
  // two sets. (60, 60) is in the corner of the box around the disk, where a square fill would
  // show.
  for (auto [x, y] : {std::pair{4, 250}, {464, 250}, {234, 20}, {234, 479}, {60, 60}}) {
    EXPECT_EQ(Pixel(x, y), kBlue) << x << "," << y;
  }
}

TEST_F(DrawingPrimitivesTest, CentreMarkerTakesOnlyPixelsShowingTheBackground) {
  DrawDisk(display);
  EXPECT_FALSE(CentreMarkerErased(display));
  // Keeps the screen with its marker complete, to compare the restored pixels with later.
  const Framebuffer::Pixels whole = platform.framebuffer.pixels();
  // A line across the centre, then a piece of it erased.
  platform.graphics.SetColour(14);
  // The line covers the middle row of the marker, and the black one then wipes its top row, y =
  // 249. That leaves pixels of both kinds: covered by another colour, and showing the background.
  platform.graphics.Line(220, 250, 250, 250);
  platform.graphics.SetColour(0);
  platform.graphics.Line(233, 249, 235, 249);
  EXPECT_TRUE(CentreMarkerErased(display));
  DrawCentreMarker(display);
  // The middle row is still yellow, yet the marker no longer counts as erased: only pixels showing
  // the background do.
  EXPECT_FALSE(CentreMarkerErased(display));
  for (int x = 233; x <= 235; ++x) {
    EXPECT_EQ(Pixel(x, 250), 14) << "the line stays over the marker at " << x;
    // The pixels are stored row by row, so (x, 249) is found at 249 * kScreenWidth + x.
    EXPECT_EQ(Pixel(x, 249), whole[249 * kScreenWidth + x]) << "the marker is back at " << x;
  }
  EXPECT_EQ(Pixel(235, 251), kDarkGray);
}

TEST_F(DrawingPrimitivesTest, GeodesicSegmentIsAnArcUnlessItRunsThroughTheCentre) {
  platform.graphics.SetColour(14);
  // On the circle about 1.25 + 1.25i through 0.5 and 0.5i; its middle bulges towards the
  // centre of the disk, about 7 pixels from the chord's middle.
  DrawSegmentArc(display, Z(0.5, 0), Z(0, 0.5));
  // The squared radius is 0.75 * 0.75 + 1.25 * 1.25 = 2.125. The point of the circle nearest the
  // origin lies on the diagonal, so each coordinate is 1.25 less the radius over the root of 2,
  // about 0.219, against 0.25 for the middle of the chord.
  const Real bulge = Real(1.25) - Sqrt(Real(2.125)) / Sqrt(Real(2));
  EXPECT_EQ(PixelAt(MakeComplex(bulge, bulge)), 14);
  // The middle of the chord stays blue, which a straight segment would have coloured.
  EXPECT_EQ(PixelAt(Z(0.25, 0.25)), kBlue);
  EXPECT_EQ(PixelAt(Z(0.5, 0)), 14);
  EXPECT_EQ(PixelAt(Z(0, 0.5)), 14);

  // Through the centre: the straight diameter piece.
  DrawSegmentArc(display, Z(0, 0), Z(-0.6, 0));
  // The middle of the straight piece is coloured, and a point 0.05 to the side of it is not.
  EXPECT_EQ(PixelAt(Z(-0.3, 0)), 14);
  EXPECT_EQ(PixelAt(Z(-0.3, 0.05)), kBlue);
}

}  // namespace
}  // namespace gyro
