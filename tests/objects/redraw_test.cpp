/*
 * Changes small figures and compares the pixels around a place with the marker that should lie
 * there, so that erasing or redrawing one object neither leaves holes in the centre marker nor
 * buries points under lines and circles. Two of the tests keep their cases as functions, which run
 * one at a time on the empty figure that Fresh prepares. A function builds its figure and makes
 * the change; in the last test it also answers the point to look at.
 */
#include "objects/redraw.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "marker_pixels.h"
#include "object_fixture.h"

namespace gyro {
namespace {

// Colour values as they are read back from the framebuffer.
constexpr int kLightgray = 7;
constexpr int kWhite = 15;
constexpr int kLightred = 12;

class RedrawTest : public ObjectTest {
 protected:
  // An empty figure on the screen as the fixture sets it up, for the next case.
  void Fresh() {
    // The objects go first, so that whatever their removal does to the screen is cleared after it.
    // The centre marker comes last because clearing takes it as well.
    DeleteAllObjects(objects);
    platform.graphics.ClearScreen();
    DrawCentreMarker(display);
  }
  // The 3 x 3 marker of the colour, whole, at the pixel of z.
  bool MarkerWhole(ExtComplex z, int colour) const {
    // All nine pixels are compared, so a single one lost or painted over fails the check.
    return MarkerPixels(platform.framebuffer, ScreenXOf(display, z), ScreenYOf(display, z)) ==
           WholeMarker(colour);
  }
};

TEST_F(RedrawTest, TheCentreMarkerComesBackWhereAnEraseTookIt) {
  struct Case {
    const char* what;
    // Kept as a function so that nothing is drawn while the table is built; each change runs after
    // its own Fresh.
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a point centred, then moved away",
       [this] { Free(0, 0, "a")->SetPosition(Z(0.3, 0.2)); }},
      {"a line through the centre, moved off it",
       [this] {
         // Both points start on the real axis, so the line crosses the centre until a is moved up
         // by 0.3.
         PointObject* a = Free(-0.4, 0, "a");
         LineThrough(a, Free(0.4, 0, "b"));
         a->SetPosition(Z(-0.4, 0.3));
       }},
      {"a segment across the centre, deleted",
       [this] {
         ConstructionObject* ab = Segment(Free(-0.3, -0.3, "a"), Free(0.3, 0.3, "b"));
         // Hidden while it still exists, then deleted; the two end points remain for
         // ShowAllObjects to draw.
         Hide(ab);
         DeleteObject(ab, objects);
         ShowAllObjects(context, objects);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    c.change();
    EXPECT_TRUE(MarkerWhole(Z(0), kWhite));
  }
}

TEST_F(RedrawTest, WhatCoversTheCentreStaysOverItsMarker) {
  PointObject* a = Free(-0.4, 0, "a");
  PointObject* b = Free(0.4, 0, "b");
  LineThrough(a, b);  // the real axis, across the centre
  PointObject* centred = Free(0.3, 0.3, "c");
  // Puts the point's marker over both the line and the centre marker, so the next move has to
  // restore two layers.
  centred->SetPosition(Z(0));
  centred->SetPosition(Z(0.1, 0.4));  // its wipe takes the line's pixels at the centre too
  ShowAllObjects(context, objects);
  const int x = ScreenXOf(display, Z(0)), y = ScreenYOf(display, Z(0));
  for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(Pixel(x + dx, y), kWhite) << "the line, " << dx;
  EXPECT_EQ(Pixel(x, y - 1), kLightgray) << "the marker beside it";
  // Counted row by row, the lower left of the nine pixels is 3 * 2 + 0 = 6.
  EXPECT_EQ(Pixel(x - 1, y + 1), WholeMarker(kWhite)[6]);
  // A new point exactly at the centre, given a colour that tells its marker from the centre's own.
  Free(0, 0, "d")->SetColour(Colour::Lightred);
  EXPECT_TRUE(MarkerWhole(Z(0), kLightred)) << "a point at the centre lies over its marker";
}

TEST_F(RedrawTest, PointsOnARedrawnLineOrCircleStayOnTop) {
  struct Case {
    const char* what;
    // Builds the figure, makes the change and answers the point that must stay whole.
    std::function<PointObject*()> change;
  };
  const Case cases[] = {
      {"the line's other point, when one changes colour",
       [this] {
         PointObject* a = Free(-0.3, 0.2, "a");
         PointObject* b = Free(0.4, -0.1, "b");
         LineThrough(a, b);
         // The change is made to b but a is answered: the line may be drawn again through a, whose
         // marker must end up on top.
         b->SetColour(Colour::Lightred);
         return a;
       }},
      {"the line's other point, when one is dragged",
       [this] {
         PointObject* a = Free(-0.3, 0.2, "a");
         PointObject* b = Free(0.4, -0.1, "b");
         Segment(a, b);
         b->SetPosition(Z(0.4, -0.2));
         return a;
       }},
      {"a free point lying on the line",
       [this] {
         PointObject* a = Free(-0.4, 0, "a");
         PointObject* b = Free(0.4, 0, "b");
         // Lies on the real axis between a and b but is not a parent of the line, so the
         // construction does not link the two.
         PointObject* on = Free(0.2, 0, "p");
         LineThrough(a, b)->SetColour(Colour::Lightred);
         return on;
       }},
      {"an intersection point, older circles shown again after it",
       [this] {
         CircleObject* first = FixedCircle(Free(-0.2, 0, "a"), 0.6);
         CircleObject* second = FixedCircle(Free(0.2, 0, "b"), 0.6);
         // Equal circles centred at -0.2 and 0.2 meet on the imaginary axis, by symmetry.
         PointObject* meet = PointOf(Definition::CircIntersectPlus, {first, second}, "c");
         ShowAllObjects(context, objects);
         return meet;
       }},
      {"a point of the line, the line made after it",
       [this] {
         PointObject* a = Free(-0.3, 0.2, "a");
         PointObject* b = Free(0.4, -0.1, "b");
         // Built by hand to set the order: the line is shown over points already drawn, and
         // RestoreMarks then brings their markers back above it.
         ConstructionObject* line = new LineObject(context, Parents({a, b}),
                                                   Definition::TwoPoints, "");
         Show(line);
         ListAdd(line, objects);
         RestoreMarks(context);
         return b;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    PointObject* point = c.change();
    // An undefined position has no pixel to compare, so the test stops here if the figure was not
    // built as meant.
    ASSERT_TRUE(IsFinite(Position(point)));
    // The colour is taken from the point itself, since the cases do not all answer the same kind
    // of point.
    EXPECT_TRUE(MarkerWhole(Position(point), PaletteIndex(point->GetColour())));
  }
}

}  // namespace
}  // namespace gyro
