/*
 * Drives CheckObjects over small figures with a scripted mouse and checks what hovering, dragging
 * with the right button and leaving the disk do to colours, positions, descriptions and pixels.
 * Some tests place the pointer themselves and make single passes. Others append moves and button
 * steps to the script, put checks between them with Then, and let CheckUntilScriptEnds make passes
 * until the script is used up, so a check sees the figure as it is at that point of a drag. Start
 * comes first and the objects next, because the steps are written with the pixels at which those
 * objects stand.
 */
#include "shell/object_check.h"

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "figure_fixture.h"
#include "marker_pixels.h"

namespace gyro {
namespace {

constexpr int kYellow = 14;
constexpr int kWhite = 15;

class ObjectCheckTest : public FigureTest {
 protected:
  // Runs the object check pass after pass, as a waiting loop does, until the script is used
  // up.
  void CheckUntilScriptEnds(int mode) {
    // The loop has no exit of its own: it ends with the ProgramStop thrown once the script has run
    // out. Another exception would pass through and fail the test.
    try {
      while (true) CheckObjects(*shell, mode);
    } catch (const ProgramStop&) {
    }
  }
  void PointerOnlyOn(ConstructionObject* object) {
    const auto spot = SpotOnlyOn(object);
    ASSERT_TRUE(spot) << object->GetName() << " has no place of its own";
    PointerTo(spot->first, spot->second);
  }
};

TEST_F(ObjectCheckTest, TheModeDecidesWhichKindsReact) {
  StartIdle();
  RecordDescriptions();
  PointObject* a = Free(Z(0.1, 0.6), "A");
  PointObject* b = Free(Z(0.6, 0.1), "B");
  PointObject* c = Free(Z(-0.6, -0.2), "C");
  PointObject* d = Free(Z(-0.2, -0.6), "D");
  PointObject* v = Free(Z(0.1, -0.3), "V");
  PointObject* through = Free(Z(0.5, -0.5), "T");
  PointObject* centre = Free(Z(-0.45, 0.35), "E");
  struct Case {
    ConstructionObject* object;
    std::set<int> modes;  // in which it is highlighted and described
  };
  // Modes 1 to 6 each pick one kind; 7 takes the point, the ideal point and the circle, 8 only the
  // point and the ideal point.
  const Case cases[] = {
      {Free(Z(-0.3, 0.55), "P"), {1, 7, 8}},
      {FreeIdeal(200, "I"), {2, 7, 8}},
      {LineOf(Definition::TwoPoints, {a, b}), {3}},
      {Segment(c, d), {4}},
      {FixedCircle(centre, 0.4), {5, 7}},
      {RayOf(Definition::VertexAndOtherPoint, through, v), {6}},
  };
  for (const Case& c : cases) {
    PointerOnlyOn(c.object);
    // The pointer stays put while the mode changes, so a pass must also take back the highlight of
    // the pass before: P is red in mode 1, not in 2 to 6, and red again in 7 and 8.
    for (int mode = 1; mode <= 8; ++mode) {
      SCOPED_TRACE(c.object->GetName() + " in mode " + std::to_string(mode));
      described.clear();
      // The result says that the pointer is inside the disk, not that something reacted: it is
      // true even in modes where the object does not.
      EXPECT_TRUE(CheckObjects(*shell, mode));
      const bool reacts = c.modes.count(mode) > 0;
      EXPECT_EQ(c.object->GetColour() == Colour::Lightred, reacts);
      EXPECT_EQ(described, reacts ? std::vector<const ConstructionObject*>{c.object}
                                  : std::vector<const ConstructionObject*>{});
      for (ConstructionObject* other : Objects()) {
        if (other == c.object) continue;
        EXPECT_NE(other->GetColour(), Colour::Lightred) << other->GetName();
      }
    }
  }
}

// Both points are highlighted, but one drag moves only one of them. Newer objects are handled
// before older ones, so the newer point takes the drag first and the older one stays.
TEST_F(ObjectCheckTest, OfTwoFreePointsOnTopOfEachOtherTheNewerIsDragged) {
  Start("wait 300");
  RecordDescriptions();
  PointObject* older = Free(Z(0.2, 0.1), "O");
  PointObject* newer = Free(Z(0.2, 0.1), "N");
  PointerTo(older->StoredPosition());
  CheckObjects(*shell, kGeneralCheckMode);
  EXPECT_EQ(older->GetColour(), Colour::Lightred);
  EXPECT_EQ(newer->GetColour(), Colour::Lightred);
  ASSERT_FALSE(described.empty());
  EXPECT_EQ(described.back(), older) << "the older one is handled last";

  // Pressed outside the disk, so that the button is down before either point is handled.
  const ExtComplex target = WorldOf(150, 200);
  backend->Append("move 620 240\ndown right\nmove " + At(older->StoredPosition()) +
                  "\nmove 150 200\nup right\nwait 50");
  CheckUntilScriptEnds(kGeneralCheckMode);
  EXPECT_TRUE(CEqual(newer->StoredPosition(), target));
  EXPECT_TRUE(CEqual(older->StoredPosition(), Z(0.2, 0.1)));
}

TEST_F(ObjectCheckTest, ObjectsThatAreNotFreeAreDescribedButNeitherHighlightedNorMoved) {
  struct Case {
    const char* name;
    std::function<ConstructionObject*(PointObject*, PointObject*)> make;
  };
  const Case cases[] = {
      {"midpoint", [this](PointObject* a, PointObject* b) {
         return PointOf(Definition::Midpoint, {a, b}, "M");
       }},
      {"circle through a point", [this](PointObject* a, PointObject* b) {
         return CircleThrough(a, b);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("wait 300");
    RecordDescriptions();
    PointObject* a = Free(Z(-0.5, 0.1), "A");
    PointObject* b = Free(Z(0.3, -0.2), "B");
    ConstructionObject* object = c.make(a, b);
    const Colour colour = object->GetColour();
    const ExtComplex position = Position(object);
    const Real radius = RadiusFactor(object);
    PointerOnlyOn(object);
    // Hovering only, before the button goes down. The lambda refers to this iteration's locals,
    // which works because the script is run to its end before the iteration finishes.
    Then([&] {
      EXPECT_EQ(object->GetColour(), colour);
      EXPECT_TRUE(CEqual(Position(object), position));
      EXPECT_EQ(AsLong(RadiusFactor(object)), AsLong(radius));
    });
    backend->Append("down right\nmove 300 150");
    Then([&] { EXPECT_EQ(object->GetColour(), colour); });
    backend->Append("up right\nwait 20");
    CheckUntilScriptEnds(kGeneralCheckMode);
    EXPECT_NE(std::find(described.begin(), described.end(), object), described.end());
    EXPECT_TRUE(CEqual(a->StoredPosition(), Z(-0.5, 0.1)));
    EXPECT_TRUE(CEqual(b->StoredPosition(), Z(0.3, -0.2)));
    EXPECT_TRUE(CEqual(Position(object), position));
    EXPECT_EQ(AsLong(RadiusFactor(object)), AsLong(radius));
  }
}

TEST_F(ObjectCheckTest, DraggingAFreePointRedrawsItsDependantsOnEveryStep) {
  Start("wait 10");
  PointObject* a = Free(Z(-0.4, 0), "A");
  PointObject* b = Free(Z(0.3, 0.2), "B");
  PointObject* m = PointOf(Definition::Midpoint, {a, b}, "M");
  // A piece of a diameter that A will pass over, far from the points on it.
  Segment(Free(Z(0.2, -0.2), "C"), Free(Z(0.6, -0.6), "D"));
  const int onCDx = XOf(Z(0.4, -0.4));
  // Rounding may put the segment a little off the computed row, so the search starts 2 rows above
  // it and ends at the first white pixel or 2 rows below; the assertion catches a search that
  // found none.
  int onCDy = YOf(Z(0.4, -0.4)) - 2;
  while (onCDy < YOf(Z(0.4, -0.4)) + 2 && Pixel(onCDx, onCDy) != kWhite) ++onCDy;
  ASSERT_EQ(Pixel(onCDx, onCDy), kWhite);
  const ExtComplex p1 = Z(-0.5, -0.3);
  const ExtComplex p2 = Z(-0.2, 0.5);
  ExtComplex middleBefore = Position(m);
  // The midpoint is drawn where it now is and no longer where it was.
  auto expectMidpointMoved = [&] {
    const ExtComplex middle = Position(m);
    EXPECT_FALSE(CEqual(middle, middleBefore));
    EXPECT_EQ(PixelAt(middle), kYellow);
    EXPECT_NE(PixelAt(middleBefore), kYellow);
    middleBefore = middle;
  };
  backend->Append("move " + At(a->StoredPosition()) + "\ndown right\nmove " + At(p1));
  Then([&] {
    // The point follows whole pixels, so the expected place is p1 taken to its pixel and back, not
    // p1 itself.
    EXPECT_TRUE(CEqual(a->StoredPosition(), WorldOf(XOf(p1), YOf(p1))));
    expectMidpointMoved();
  });
  backend->Append("move " + At(b->StoredPosition()));  // A passes over B, then over CD
  backend->Append("move " + std::to_string(onCDx) + " " + std::to_string(onCDy));
  // The midpoint has moved on since the last comparison; taking its place here makes the next
  // check about the step to p2 alone.
  Then([&] { middleBefore = Position(m); });
  backend->Append("move " + At(p2));
  Then([&] {
    expectMidpointMoved();
    EXPECT_EQ(PixelAt(b->StoredPosition()), kYellow) << "B, which A left, is drawn again";
    // CD does not depend on A, so the gap stays black while the button is down; the check after
    // the release finds it filled.
    EXPECT_EQ(Pixel(onCDx, onCDy), 0) << "moving A off CD erased a piece of it";
  });
  backend->Append("move 600 300");
  Then([&] { EXPECT_TRUE(CEqual(a->StoredPosition(), WorldOf(XOf(p2), YOf(p2)))); });
  backend->Append("up right\nwait 20");
  Then([&] { EXPECT_EQ(Pixel(onCDx, onCDy), kWhite) << "all shown again"; });
  CheckUntilScriptEnds(kGeneralCheckMode);
}

// What the object check redraws does not cover the markers of points it does not redraw,
// nor take the disk's centre marker away for good.
TEST_F(ObjectCheckTest, HoveringAndDraggingLeaveOtherPointsAndTheCentreMarkerWhole) {
  Start("wait 10");
  PointObject* a = Free(Z(-0.3, 0.2), "a");
  PointObject* b = Free(Z(0.4, -0.1), "b");
  LineOf(Definition::TwoPoints, {a, b});
  auto marker = [&](ExtComplex z) { return MarkerPixels(platform->framebuffer, XOf(z), YOf(z)); };
  const std::vector<int> yellow = WholeMarker(kYellow);
  const std::vector<int> centre = WholeMarker(kWhite);
  // A baseline: if the line from a to b cut into the centre marker from the start, the later
  // comparisons would mean nothing.
  ASSERT_EQ(marker(Z(0)), centre);
  backend->Append("move " + At(b->StoredPosition()));
  Then([&] {
    EXPECT_EQ(b->GetColour(), Colour::Lightred);
    EXPECT_EQ(marker(a->StoredPosition()), yellow) << "a, on the line redrawn with b";
  });
  // b dragged through the centre and on.
  backend->Append("down right\nmove " + At(Z(0)) + "\nmove " + At(Z(0.2, 0.5)));
  Then([&] {
    EXPECT_EQ(marker(Z(0)), centre) << "b left the centre";
    EXPECT_EQ(marker(a->StoredPosition()), yellow);
  });
  backend->Append("up right\nmove 600 300\nwait 20");
  Then([&] {
    // Yellow and no longer light red, because the pointer has left the disk. The place is read
    // when the check runs, so it is the one b was dragged to.
    EXPECT_EQ(marker(b->StoredPosition()), yellow);
    EXPECT_EQ(marker(a->StoredPosition()), yellow);
  });
  CheckUntilScriptEnds(kGeneralCheckMode);
}

TEST_F(ObjectCheckTest, ADraggedFreeIdealPointStaysOnTheBoundaryTowardsThePointer) {
  Start("wait 10");
  IdealPointObject* ideal = FreeIdeal(0, "I");
  auto expectOnBoundaryTowards = [&](int x, int y) {
    const ExtComplex p = Position(ideal);
    EXPECT_NEAR(AsLong(CModSq(p)), 1.0L, 1e-9L);
    const ExtComplex direction = UnitDirection(WorldOf(x, y));
    // A squared distance: 1e-18 allows the two points to lie 1e-9 apart.
    EXPECT_NEAR(AsLong(CModSq(CSub(p, direction))), 0.0L, 1e-18L);
  };
  // Two pixels inside the rim, next to the ideal point.
  backend->Append("move 459 250\ndown right\nmove 300 150");
  Then([&] { expectOnBoundaryTowards(300, 150); });
  backend->Append("move 200 400");
  Then([&] { expectOnBoundaryTowards(200, 400); });
  backend->Append("move 630 20");
  // The pointer is outside the disk here, so the direction of the last place inside still holds.
  Then([&] { expectOnBoundaryTowards(200, 400); });
  backend->Append("up right\nwait 20");
  CheckUntilScriptEnds(kGeneralCheckMode);
}

TEST_F(ObjectCheckTest, AFixedRadiusFollowsThePointerOnlyInsideTheDisk) {
  Start("wait 10");
  PointObject* centre = Free(Z(0.1, 0.1), "A");
  CircleObject* circle = FixedCircle(centre, 0.5);
  const auto spot = SpotOnlyOn(circle);
  ASSERT_TRUE(spot);
  auto expectRadiusTo = [&](int x, int y) {
    // The radius factor is the exponential of the hyperbolic radius: a distance of 0 gives 1, a
    // distance of 1 about 2.718. The tolerance is scaled by the expected value because the factor
    // grows fast towards the rim.
    const long double expected =
        std::exp(AsLong(HypDistance(centre->StoredPosition(), WorldOf(x, y))));
    EXPECT_NEAR(AsLong(RadiusFactor(circle)), expected, 1e-9L * expected);
  };
  backend->Append("move " + std::to_string(spot->first) + " " + std::to_string(spot->second) +
                  "\ndown right\nmove 380 120");
  Then([&] {
    EXPECT_EQ(circle->GetColour(), Colour::Lightred);
    expectRadiusTo(380, 120);
  });
  backend->Append("move 620 400");
  Then([&] { expectRadiusTo(380, 120); });
  backend->Append("move 250 260");
  Then([&] { expectRadiusTo(250, 260); });
  backend->Append("up right\nwait 20");
  CheckUntilScriptEnds(kGeneralCheckMode);
  expectRadiusTo(250, 260);
}

TEST_F(ObjectCheckTest, LeavingTheDiskRestoresTheFreeObjectsColoursOnce) {
  StartIdle();
  PointObject* free = Free(Z(0.3, 0.3), "F");
  IdealPointObject* ideal = FreeIdeal(45, "I");
  CircleObject* circle = FixedCircle(free, 0.3);
  PointObject* midpoint = PointOf(Definition::Midpoint, {free, Free(Z(-0.3, 0.1), "G")}, "M");
  const std::vector<ConstructionObject*> restored = {free, ideal, circle};
  for (ConstructionObject* object : Objects()) object->SetColour(Colour::Lightred);

  PointerTo(600, 300);
  // No pass has yet seen the pointer inside the disk, but the first pass outside restores the
  // colours all the same.
  EXPECT_FALSE(CheckObjects(*shell, kGeneralCheckMode));
  EXPECT_EQ(free->GetColour(), Colour::Yellow);
  EXPECT_EQ(ideal->GetColour(), Colour::Lightcyan);
  EXPECT_EQ(circle->GetColour(), Colour::Lightgreen);
  EXPECT_EQ(midpoint->GetColour(), Colour::Lightred) << "only free objects are restored";

  for (ConstructionObject* object : restored) object->SetColour(Colour::Lightred);
  EXPECT_FALSE(CheckObjects(*shell, kGeneralCheckMode));
  for (ConstructionObject* object : restored) {
    EXPECT_EQ(object->GetColour(), Colour::Lightred) << "restored once per leaving";
  }
  PointerTo(234, 250);
  // A pass has to see the pointer inside before leaving counts again. The red is painted after it,
  // since a pass inside may itself take highlights back.
  CheckObjects(*shell, 3);  // a mode in which none of them reacts
  PointerTo(600, 300);
  for (ConstructionObject* object : restored) object->SetColour(Colour::Lightred);
  EXPECT_FALSE(CheckObjects(*shell, kGeneralCheckMode));
  EXPECT_EQ(free->GetColour(), Colour::Yellow) << "restored again after coming back";
}

TEST_F(ObjectCheckTest, AHighlightedPointComesBeforeTheLineOrCircleUnderIt) {
  StartIdle();
  RecordDescriptions();
  PointObject* a = Free(Z(-0.3, 0.2), "A");
  PointObject* b = Free(Z(0.4, 0.3), "B");
  PointObject* centre = Free(Z(0.1, -0.4), "C");
  LineObject* line = LineOf(Definition::TwoPoints, {a, b});
  CircleThrough(centre, a);
  PointerTo(a->StoredPosition());

  CheckObjects(*shell, kGeneralCheckMode);
  ASSERT_EQ(a->GetColour(), Colour::Lightred);
  described.clear();
  // On this second pass a is already red when the circle's turn comes. On the first it was not
  // yet, so the list is cleared to leave that pass out.
  CheckObjects(*shell, kGeneralCheckMode);
  EXPECT_EQ(described, std::vector<const ConstructionObject*>{a}) << "the circle is passed over";

  described.clear();
  // Changing over takes two passes: in this one a is still red when the line is handled, so the
  // line is passed over and a goes back to yellow; the next pass finds no red point and highlights
  // the line.
  CheckObjects(*shell, KindCode(ObjectKind::Line));
  EXPECT_EQ(line->GetColour(), Colour::White);
  EXPECT_TRUE(described.empty());
  EXPECT_EQ(a->GetColour(), Colour::Yellow);
  CheckObjects(*shell, KindCode(ObjectKind::Line));
  EXPECT_EQ(line->GetColour(), Colour::Lightred) << "with no highlighted point, the line is";
  EXPECT_EQ(described, std::vector<const ConstructionObject*>{line});
}

}  // namespace
}  // namespace gyro
