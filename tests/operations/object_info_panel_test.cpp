#include "operations/object_info_panel.h"

#include <cmath>
#include <functional>

#include "../shell/figure_fixture.h"
#include "display/conversions.h"
#include "hypmath/hyperbolic_measures.h"
#include "operations/operation_groups.h"
#include "shell/main_loop.h"
#include "shell/object_check.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

const std::string kBlank(11, ' ');
const std::string kLargest = "999999.999";

// The hyperbolic distance from its closed form, independent of the program's computation.
std::string DistanceText(ExtComplex p, ExtComplex q) {
  // The formula is acosh(1 + 2|p-q|² / ((1-|p|²)(1-|q|²))), and both points must lie inside the
  // unit circle, or a factor below the line is zero or negative. For 0.5 and 0.3i it gives acosh(1
  // + 0.68 / 0.6825), about 1.315.
  const long double pp = AsLong(CModSq(p)), qq = AsLong(CModSq(q));
  const long double dd = AsLong(CModSq(CSub(p, q)));
  return RealToText(Real(std::acosh(1 + 2 * dd / ((1 - pp) * (1 - qq)))), 0, 3);
}

// A circle has no prefix here because its first line gives a radius and no name, so it is checked
// separately.
std::string LineOnePrefix(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Point: return "Point Name: ";
    case ObjectKind::IdealPoint: return "Ideal Point Name: ";
    case ObjectKind::Line: return "Line Name: ";
    case ObjectKind::LineSeg: return "Line Segment Name: ";
    case ObjectKind::Ray: return "Ray Name: ";
    default: return "";
  }
}

class ObjectInfoPanelTest : public FigureTest {
 protected:
  // CheckObjects and the loops reach the panel through this hook, so a test that calls StartIdle
  // or Start again sets it again.
  void SetUp() override {
    StartIdle();
    shell->showObjectInfo = ShowObjectInfo;
  }
  // Box 0 is the title, 1 to 9 describe the object and 10 holds the distance.
  std::string Line(int i) const { return shell->panel.boxes[i].text; }
  std::vector<std::string> Lines(int from, int to) const {
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i) lines.push_back(Line(i));
    return lines;
  }
  int PanelChanges(int line) const {
    return static_cast<int>(std::count_if(trace.lines.begin(), trace.lines.end(), [line](auto& t) {
      return t.rfind("panel " + std::to_string(line) + " ", 0) == 0;
    }));
  }
  // Free points P, Q, R, S and X where the line PQ meets the line RS; moving S far
  // enough makes X undefined.
  struct Crossing {
    PointObject *p1, *p2, *p3, *p4, *x;
  };
  Crossing LinesPQAndRSMeetingAtX() {
    PointObject* p1 = Free(Z(-0.5, 0.1), "P");
    PointObject* p2 = Free(Z(0.5, 0.1), "Q");
    PointObject* p3 = Free(Z(0.1, -0.5), "R");
    PointObject* p4 = Free(Z(0.1, 0.5), "S");
    PointObject* x = PointOf(Definition::IntersectOfLines,
                             {LineOf(Definition::TwoPoints, {p1, p2}),
                              LineOf(Definition::TwoPoints, {p3, p4})},
                             "X");
    return {p1, p2, p3, p4, x};
  }
  // With forget false the panel is left to find out by itself that the point is gone. The notice
  // comes before the deletion, while the object's pointer is still valid.
  void Delete(ConstructionObject* object, bool forget) {
    if (forget) ForgetRememberedPoint(*shell, object);
    Hide(object);
    ASSERT_TRUE(DeleteObject(object, shell->objectList));
  }
};

TEST_F(ObjectInfoPanelTest, EachKindFillsItsLines) {
  const std::string theta = "\xE9:       ";
  PointObject* a = Free(Z(0.5), "A");
  PointObject* b = Free(Z(0, 0.3), "B");
  IdealPointObject* i = FreeIdeal(90, "I");
  IdealPointObject* j = FreeIdeal(30, "J");
  IdealPointObject* k = FreeIdeal(100, "K");
  const std::string ab = DistanceText(a->StoredPosition(), b->StoredPosition());
  struct Case {
    ConstructionObject* object;
    std::vector<std::string> lines;  // 1 to 9
  };
  // The radius is the hyperbolic distance from the centre of the disk: for A at 0.5 it is
  // ln(1.5/0.5) = 1.099, and for B at 0.3 it is ln(1.3/0.7) = 0.619.
  const std::vector<std::string> pointA = {"Point Name: A", "Radius:  1.099", theta + "0.000",
                                           kBlank, kBlank, kBlank, kBlank, kBlank, kBlank};
  // The cases share one panel and each lists all nine lines, so text left over from a longer
  // description fails; A comes again at the end, after the fuller ones. For a ray the second
  // parent is the vertex: BA starts at A.
  const Case cases[] = {
      {a, pointA},
      {b, {"Point Name: B", "Radius:  0.619", theta + "90.000", kBlank, kBlank, kBlank, kBlank,
           kBlank, kBlank}},
      {Free(Z(0), "O"), {"Point Name: O", "Radius:  0.000", theta + "0.000", kBlank, kBlank,
                         kBlank, kBlank, kBlank, kBlank}},
      {i, {"Ideal Point Name: I", theta + "90.000", kBlank, kBlank, kBlank, kBlank, kBlank,
           kBlank, kBlank}},
      {Segment(a, b), {"Line Segment Name: AB", "END POINT 1", "Name:    A", "Radius:  1.099",
                       theta + "0.000", "END POINT 2", "Name:    B", "Radius:  0.619",
                       theta + "90.000"}},
      {LineOf(Definition::TwoPoints, {j, k}), {"Line Name: JK", "Ideal point1 \xE9: 30.000",
                                               "Ideal point2 \xE9: 100.000", kBlank, kBlank,
                                               kBlank, kBlank, kBlank, kBlank}},
      {FixedCircle(a, 1), {"Circle Radius: 1.000", "CENTER", "   Name:     A",
                           "   Radius:   1.099", "   \xE9:        0.000", kBlank, kBlank, kBlank,
                           kBlank}},
      {CircleThrough(b, a), {"Circle Radius: " + ab, "CENTER", "   Name:     B",
                             "   Radius:   0.619", "   \xE9:        90.000", kBlank, kBlank,
                             kBlank, kBlank}},
      {RayOf(Definition::VertexAndOtherPoint, b, a), {"Ray Name: BA", "VERTEX", "   Name:     A",
                                                      "   Radius:   1.099", "   \xE9:        0.000",
                                                      kBlank, kBlank, kBlank, kBlank}},
      {RayOf(Definition::VertexAndIdealPoint, i, b), {"Ray Name: IB", "VERTEX", "   Name:     B",
                                                      "   Radius:   0.619",
                                                      "   \xE9:        90.000", kBlank, kBlank,
                                                      kBlank, kBlank}},
      {a, pointA},
  };
  const TextBox& title = shell->panel.boxes[0];
  // This spot lies just left of the title's box, so it tells whether the panel itself was painted
  // and not merely the title's text.
  ASSERT_EQ(Pixel(title.x - 3, title.y + 2), kBlue) << "built but not drawn at start";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    ShowObjectInfo(*shell, c.object);
    EXPECT_EQ(Lines(1, 9), c.lines);
    EXPECT_EQ(Line(0), "OBJECT INFORMATION");
  }
  EXPECT_EQ(Pixel(title.x - 3, title.y + 2), title.back) << "the whole panel is drawn";
}

TEST_F(ObjectInfoPanelTest, TheLastLineGivesTheDistanceOfTheLastTwoPointsShown) {
  PointObject* a = Free(Z(0.5), "A");
  PointObject* b = Free(Z(0, 0.3), "B");
  IdealPointObject* i = FreeIdeal(90, "I");
  const std::string d = DistanceText(a->StoredPosition(), b->StoredPosition());
  struct Step {
    ConstructionObject* shown;
    std::string line10;
  };
  // Showing B twice does not pair it with itself, showing A next turns the pair round, and the
  // ideal point and the line neither change the pair nor replace the remembered point.
  const Step steps[] = {
      {a, "No Distance"},
      {b, "Distance between A and B: " + d},
      {b, "Distance between A and B: " + d},
      {a, "Distance between B and A: " + d},
      {i, "Distance between B and A: " + d},
      {LineOf(Definition::TwoPoints, {a, b}), "Distance between B and A: " + d},
      {b, "Distance between A and B: " + d},
  };
  for (const Step& step : steps) {
    ShowObjectInfo(*shell, step.shown);
    EXPECT_EQ(Line(10), step.line10) << step.shown->GetName();
  }
  // The text changes at the second, the fourth and the last step.
  EXPECT_EQ(PanelChanges(10), 3) << "a line that stays is not redrawn";
}

TEST_F(ObjectInfoPanelTest, APointThatIsGoneStartsANewPair) {
  struct Case {
    const char* name;
    bool forget;         // the deleting code tells the panel
    bool pointAfterwards;  // a new point is made after the deletion
  };
  // A point made after the deletion could be given the address of the deleted one, which a
  // comparison of pointers cannot tell apart. Only the case that tells the panel makes such a
  // point.
  const Case cases[] = {{"told", true, true}, {"not told", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartIdle();
    shell->showObjectInfo = ShowObjectInfo;
    PointObject* a = Free(Z(0.5), "A");
    PointObject* b = Free(Z(0, 0.3), "B");
    PointObject* e = Free(Z(-0.2, 0.1), "E");
    ShowObjectInfo(*shell, a);
    ShowObjectInfo(*shell, b);
    const std::string before = Line(10);
    Delete(b, c.forget);
    if (c.pointAfterwards) Free(Z(0.1, -0.6), "N");
    ShowObjectInfo(*shell, a);
    // A has no partner now, yet the old text stays and does not turn into No Distance. A is
    // remembered all the same and pairs with E next.
    EXPECT_EQ(Line(10), before);
    ShowObjectInfo(*shell, e);
    EXPECT_EQ(Line(10), "Distance between A and E: " +
                            DistanceText(a->StoredPosition(), e->StoredPosition()));
  }
}

TEST_F(ObjectInfoPanelTest, APointWhosePlaceIsUndefinedStartsANewPair) {
  const Crossing crossing = LinesPQAndRSMeetingAtX();
  auto [p1, p2, p3, p4, x] = crossing;
  // X is shown while it still has a place, so it is the remembered point at the moment it loses
  // it.
  ShowObjectInfo(*shell, x);
  p4->SetPosition(Z(0.8, -0.45));  // the lines no longer meet
  ASSERT_FALSE(IsFinite(Position(x)));
  ShowObjectInfo(*shell, p1);
  EXPECT_EQ(Line(10), "No Distance");
  // Showing X without a place does not make it the remembered point: P stays, and Q pairs with it
  // below.
  ShowObjectInfo(*shell, x);
  EXPECT_EQ(Line(10), "No Distance") << "nor does a point that is not there take part";
  ShowObjectInfo(*shell, p2);
  EXPECT_EQ(Line(10), "Distance between P and Q: " +
                          DistanceText(p1->StoredPosition(), p2->StoredPosition()));
}

TEST_F(ObjectInfoPanelTest, ADistanceToAPointThatIsNoLongerThereIsNotShown) {
  const Crossing crossing = LinesPQAndRSMeetingAtX();
  auto [p1, p2, p3, p4, x] = crossing;
  ShowObjectInfo(*shell, p3);
  ShowObjectInfo(*shell, x);
  ASSERT_EQ(Line(10), "Distance between R and X: " +
                          DistanceText(p3->StoredPosition(), Position(x)));
  p4->SetPosition(Z(0.8, -0.45));  // the lines no longer meet
  ASSERT_FALSE(IsFinite(Position(x)));
  ShowObjectInfo(*shell, p1);
  // Unlike a deletion, which leaves the distance line standing, a place lost while its distance is
  // on show clears the line when the next point is shown.
  EXPECT_EQ(Line(10), "No Distance");
  ShowObjectInfo(*shell, p1);
  EXPECT_EQ(Line(10), "No Distance");
  ShowObjectInfo(*shell, p2);
  EXPECT_EQ(Line(10), "Distance between P and Q: " +
                          DistanceText(p1->StoredPosition(), p2->StoredPosition()));
}

// What users see for points that are infinitely far, or as far as the real type can tell:
// the largest number, never a distance that says the points are close.
TEST_F(ObjectInfoPanelTest, PointsOnOrNearTheBoundaryShowNumbersThatSayFar) {
  PointObject* a = Free(Z(0.1, 0.2), "A");
  IdealPointObject* j = FreeIdeal(30, "J");
  IdealPointObject* k = FreeIdeal(160, "K");
  PointObject* end = PointOf(Definition::EndPoint1ofLine, {LineOf(Definition::TwoPoints, {j, k})},
                             "E");
  // The end of a line is a Point by kind but lies on the unit circle, infinitely far from the
  // points inside; the expectations below rest on this.
  ASSERT_NEAR(AsLong(CModSq(Position(end))), 1.0L, 1e-9L);
  ShowObjectInfo(*shell, a);
  ShowObjectInfo(*shell, end);
  EXPECT_EQ(Line(2), "Radius:  " + kLargest);
  EXPECT_EQ(Line(3), "\xE9:       30.000");
  EXPECT_EQ(Line(10), "Distance between A and E: " + kLargest);
  for (ConstructionObject* far : std::vector<ConstructionObject*>{end, j, k}) {
    ShowObjectInfo(*shell, Segment(a, far));
    EXPECT_EQ(Line(8), "Radius:  " + kLargest) << far->GetName();
  }

  // Far out, both real types lose the distance of some pairs to rounding; the true distances
  // are all above 30.
  for (const double radius : {20.0, 24.0, 26.0, 27.0, 28.0}) {
    // The shortest true distance of these pairs is at radius 20 and 1 degree: about 40 + 2 ln(sin
    // of half a degree) = 30.5. The limit of 20 below leaves room for rounding.
    for (const double angle : {1.0, 10.0, 90.0, 170.0, 180.0}) {
      SCOPED_TRACE(std::to_string(radius) + " " + std::to_string(angle));
      StartIdle();
      shell->showObjectInfo = ShowObjectInfo;
      ShowObjectInfo(*shell, Free(PointFromPolar(Real(radius), 0), "P"));
      ShowObjectInfo(*shell, Free(PointFromPolar(Real(radius), angle), "Q"));
      const std::string line = Line(10);
      // The prefix is 26 characters long, so the number starts at index 26. The ASSERT also keeps
      // substr from throwing on a shorter text such as No Distance.
      ASSERT_EQ(line.rfind("Distance between P and Q: ", 0), 0u) << line;
      EXPECT_GT(std::stod(line.substr(26)), 20) << line;
    }
  }
}

TEST_F(ObjectInfoPanelTest, EveryKindAndDefinitionIsDrawnDescribedAndDeleted) {
  using D = Definition;
  PointObject* a = Free(Z(-0.5, 0.15), "a");
  PointObject* b = Free(Z(0.45, 0.3), "b");
  PointObject* c = Free(Z(0.1, -0.55), "c");
  PointObject* d = Free(Z(-0.15, -0.2), "d");
  IdealPointObject* i = FreeIdeal(75, "i");
  LineObject* ab = LineOf(D::TwoPoints, {a, b});
  LineSegObject* cd = Segment(c, d);
  LineObject* bc = LineOf(D::TwoPoints, {b, c});
  CircleObject* fixed = FixedCircle(d, 0.6);
  // This circle has its centre at c and passes through d, the centre of the fixed one. Its radius
  // is about 1.026, and 0.6 is less than twice that, so the two cross at two points, as h and j
  // below require.
  CircleObject* through = CircleThrough(c, d);
  LineObject* cq = LineOf(D::TwoPoints, {c, Free(Z(0.6, -0.45), "q")});
  LineObject* ic = LineOf(D::TwoPoints, {i, c});
  std::vector<ConstructionObject*> defined = {
      a, b, c, d, i, ab, cd, bc, fixed, through,
      PointOf(D::Midpoint, {a, d}, "e"),
      PointOf(D::IntersectOfLines, {ab, ic}, "f"),
      PointOf(D::FootOfPerp, {d, ab}, "g"),
      PointOf(D::CircIntersectPlus, {fixed, through}, "h"),
      PointOf(D::CircIntersectMinus, {fixed, through}, "j"),
      PointOf(D::EndPoint1ofLine, {bc}, "k"),
      IdealOf(D::EndPoint2ofLine, bc, "l"),
      IdealOf(D::EndPoint1ofLine, ab, "m"),
      LineOf(D::DropPerp, {a, bc}),
      cq,
      LineOf(D::CommonPerp, {cq, ab}),
      LineOf(D::PerpBisector, {cd}),
      LineOf(D::AngBisectorPlus, {ab, bc}),
      LineOf(D::AngBisectorMinus, {ab, bc}),
      LineOf(D::AsymParallel1, {d, ab}),
      LineOf(D::AsymParallel2, {d, ab}),
      ic,
      RayOf(D::VertexAndOtherPoint, a, c),
      RayOf(D::VertexAndIdealPoint, i, d),
  };
  // Definitions that give their kind of object no geometry: such objects must draw nothing, react
  // nowhere and still be deletable with the rest.
  const std::vector<ConstructionObject*> undefined = {
      PointOf(D::NoDefinition, {}, "n"),
      PointOf(D::IntersectOfCircles, {fixed, through}, "o"),
      LineOf(D::PointAndParallel, {a, ab}),
      LineOf(D::PointAndPerp, {a, ab}),
      IdealOf(D::Midpoint, ab, "p"),
  };
  for (ConstructionObject* object : defined) {
    SCOPED_TRACE(std::string(KindName(object->GetKind())) + " " +
                 std::string(DefinitionName(object->GetDefinition())));
    // In its kind's mode only objects of its kind react.
    const auto spot = SpotOnlyOn(object, kSameKindOnly);
    ASSERT_TRUE(spot);
    PointerTo(spot->first, spot->second);
    EXPECT_TRUE(CheckObjects(*shell, KindCode(object->GetKind())));
    if (object->GetKind() == ObjectKind::Circle) {
      EXPECT_EQ(Line(1).rfind("Circle Radius: ", 0), 0u) << Line(1);
    } else {
      EXPECT_EQ(Line(1), LineOnePrefix(object->GetKind()) + object->GetName());
    }
    for (int line = 1; line <= 10; ++line) {
      for (const char* word : {"nan", "inf", "NaN", "Inf"}) {
        EXPECT_EQ(Line(line).find(word), std::string::npos) << Line(line);
      }
    }
  }
  for (ConstructionObject* object : undefined) {
    SCOPED_TRACE(object->GetName());
    EXPECT_TRUE(PixelsOf(object).empty()) << "an undefined object is not drawn";
    for (int x = 10; x < 460; x += 3) {
      for (int y = 25; y < 475; y += 3) {
        PointerTo(x, y);
        ASSERT_FALSE(object->IsNear()) << x << " " << y;
      }
    }
  }
  // Newest first, each with nothing built on it any more.
  while (!ListIsEmpty(shell->objectList)) {
    ConstructionObject* newest = Objects().front();
    SCOPED_TRACE(newest->GetName());
    Delete(newest, true);
  }
  // Each deletion above told the panel first, so no pointer to a deleted point is left in the
  // shell.
  EXPECT_EQ(shell->rememberedPoint, nullptr);
}

TEST_F(ObjectInfoPanelTest, TheMainLoopAndTheGroupsDescribeWhatIsUnderThePointer) {
  struct Case {
    const char* name;
    std::function<void(Shell&)> loop;
    bool describes;
  };
  const Case cases[] = {
      {"main loop", MainLoop, true},
      {"points group",
       [](Shell& s) {
         // The group is entered directly and not through the main menu, so the active group is set
         // here to match the menu passed in.
         s.ActiveGroup = 1;
         PointOperations(s, s.menus[1]);
       },
       true},
      {"deleting group",
       [](Shell& s) {
         s.ActiveGroup = 8;
         DeleteOperations(s, s.menus[8]);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("wait 10");
    shell->showObjectInfo = ShowObjectInfo;
    PointObject* a = Free(Z(-0.3, 0.2), "A");
    const std::string place = AtSpotOf(a);
    // After resting on A, the pointer drags with the right button to 150 150, which moves a free
    // point where the loop allows it.
    backend->Append("move " + place + "\nwait 200\ndown right\nmove 150 150\nup right\nwait 200");
    try {
      c.loop(*shell);
    } catch (const ProgramStop&) {
    }
    EXPECT_EQ(Line(1) == "Point Name: A", c.describes) << Line(1);
    // One flag serves both checks: a loop that describes A also lets it be dragged, while the
    // deleting group does neither.
    EXPECT_EQ(CEqual(a->StoredPosition(), WorldOf(150, 150)), c.describes);
  }
}

}  // namespace
}  // namespace gyro
