// The POINT OPERATIONS group driven from the program entry as a user drives it; every point
// made is checked against the hyperbolic measures computed here.
#include "display/conversions.h"
#include "figure_run.h"

namespace gyro {
namespace {

constexpr const char* kChooseAnother = "Choose another POINT operation or click on EXIT.";
constexpr const char* kBack = kBackToOperationsMessage;

class PointOperationsTest : public FigureRunTest {};

TEST_F(PointOperationsTest, PlotWithMouseTakesThePlaceOfTheReleaseInsideTheDisk) {
  PrepareWorkingScreen();
  Then(Open(kPoints) + "move 300 200\ndown left\nmove 310 190\nup left\nwait 50");
  Check([this] {
    ExpectNewest(ObjectKind::Point, Definition::Coordinate, {}, "a");
    ExpectAt(Newest(), WorldOf(310, 190));
    EXPECT_TRUE(Traced(std::string("message ") + kChooseAnother));
  });
  // Released outside the disk: nothing; the next click makes the point.
  Then("move 320 200\ndown left\nmove 620 420\nup left\nmove 330 260\nwait 50");
  Check([this] {
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_EQ(Newest()->GetColour(), Colour::Yellow);
  });
  Then("click 250 300\nwait 50");
  Check([this] {
    ExpectNewest(ObjectKind::Point, Definition::Coordinate, {}, "b");
    ExpectAt(Newest(), WorldOf(250, 300));
  });
  Then("key Esc\nwait 50\nclick 260 310\nwait 50");
  Check([this] {
    EXPECT_EQ(LastMessage(), kBack);
    EXPECT_EQ(Objects().size(), 2u);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(PointOperationsTest, PolarCoordinatesWithEscAtEitherPromptAndAHugeRadius) {
  PrepareWorkingScreen();
  // Chosen with a click on the menu: the entry works because the pointer is put on the centre.
  Then(Open(kPoints) + Choose(kPoints, 2) + Type("1") + Type("90"));
  Check([this] {
    ExpectNewest(ObjectKind::Point, Definition::Coordinate, {}, "a");
    ExpectAt(Newest(), {0, std::tanh(0.5L)});
    EXPECT_NEAR(std::abs(PlaceOf(Newest())), 0.4621, 1e-4);
  });
  // Esc at the angle asks for the radius again, with the pointer on the centre.
  Then(Type("2") + "move 300 300\nwait 20\nkey Esc\nwait 50");
  Check([this] {
    EXPECT_EQ(LastMessage(), "Enter the radius for the new point.");
    EXPECT_EQ(backend->Pointer().x, 234);
    EXPECT_EQ(backend->Pointer().y, 250);
  });
  // Esc at the radius cancels.
  Then("key Esc\nwait 50");
  Check([this] {
    EXPECT_EQ(LastMessage(), kBack);
    EXPECT_EQ(Objects().size(), 1u);
  });
  // Far beyond what the real type holds: strictly inside, in its direction.
  Then(Choose(kPoints, 2) + Type("1e30") + Type("30"));
  Check([this] {
    ExpectNewest(ObjectKind::Point, Definition::Coordinate, {}, "b");
    const Complex z = PlaceOf(Newest());
    EXPECT_TRUE(InsideUnitDisk(Position(Newest())));
    EXPECT_NEAR(std::arg(z), M_PIl / 6, 1e-9);
  });
  // A radius once entered outlasts choosing another item; no number is 0, the centre.
  Then(Type("1") + Choose(kPoints, 3) + Choose(kPoints, 2));
  Check([this] { EXPECT_EQ(LastMessage(), "Enter the angle."); });
  Then(Type("0") + Type("") + Type("xyz"));
  Check([this] {
    ExpectNewest(ObjectKind::Point, Definition::Coordinate, {}, "d");
    ExpectAt(Newest(), {0, 0});
    ExpectAt(Objects()[1], {std::tanh(0.5L), 0});
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(PointOperationsTest, MidpointOfTwoPointsWithEscDuringEitherPick) {
  const Complex a{0.3, 0.2}, b{-0.4, -0.25};
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click(At(a)) + Click(At(b)) + Choose(kPoints, 3) + "move 350 350\nwait 50");
  Check([this] { EXPECT_EQ(LastMessage(), "Select first point with mouse."); });
  Then("key Esc\nwait 50");
  Check([this] { EXPECT_EQ(LastMessage(), kBack); });
  // The second pick of the same point is dropped; Esc then starts again from the first.
  Then(Choose(kPoints, 3) + Click(At(a)) + Click(At(a)));
  Check([this] { EXPECT_EQ(LastMessage(), "Select second point."); });
  Then("key Esc\nwait 50");
  Check([this] {
    EXPECT_EQ(LastMessage(), "Select first point with mouse.");
    EXPECT_EQ(Objects().size(), 2u);
  });
  Then(Click(At(b)) + Click(At(a)));
  Check([this] {
    const auto objects = Objects();
    ConstructionObject* pa = objects[2];
    ConstructionObject* pb = objects[1];
    ExpectNewest(ObjectKind::Point, Definition::Midpoint, {pb, pa}, "c");
    const Complex m = PlaceOf(Newest());
    const long double whole = Distance(PlaceOf(pa), PlaceOf(pb));
    EXPECT_NEAR(Distance(m, PlaceOf(pa)), whole / 2, kClose);
    EXPECT_NEAR(Distance(m, PlaceOf(pb)), whole / 2, kClose);
    // The item stays active and asks again.
    EXPECT_EQ(LastMessages(2), (std::vector<std::string>{kChooseAnother,
                                                         "Select first point with mouse."}));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(PointOperationsTest, MidpointOfASegmentTakesItsEndsInTheSegmentsOrder) {
  const Complex a{-0.5, 0.1}, b{0.35, 0.3};
  PrepareWorkingScreen();
  Then(Open(kPoints) + Choose(kPoints, 4) + "move 300 300\nwait 50");
  Check([this] { EXPECT_EQ(LastMessage(), "At least 1 LINESEG(s) must be plotted."); });
  ConstructionObject *pa = nullptr, *pb = nullptr, *segment = nullptr;
  Check([&] {
    pa = FreePoint(a, "a");
    pb = FreePoint(b, "b");
    segment = SegmentOf(pb, pa);
  });
  Then("wait 50");
  Check([this] { EXPECT_EQ(LastMessage(), "Select line segment with mouse."); });
  Then(Click(At(Along(a, b, 0.3))));
  Check([&] {
    ExpectNewest(ObjectKind::Point, Definition::Midpoint, {pb, pa}, "c");
    EXPECT_NEAR(std::abs(PlaceOf(Newest()) - Along(a, b, 0.5)), 0, kClose);
    EXPECT_EQ(ParentsOf(segment).size(), 2u);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(PointOperationsTest, IntersectionOfTwoLinesLiesOnBoth) {
  const Complex a{-0.6, 0.05}, b{0.6, 0.05}, c{0.1, -0.6}, d{0.1, 0.6};
  PrepareWorkingScreen();
  Then(Open(kPoints));
  ConstructionObject *ab = nullptr, *cd = nullptr;
  Check([&] {
    ab = LineThrough(FreePoint(a, "a"), FreePoint(b, "b"));
    cd = LineThrough(FreePoint(c, "c"), FreePoint(d, "d"));
  });
  Then(Choose(kPoints, 5) + Click(At(Along(a, b, 0.2))));
  Check([this] { EXPECT_EQ(LastMessage(), "Select second line."); });
  Then(Click(At(Along(c, d, 0.8))));
  Check([&] {
    ExpectNewest(ObjectKind::Point, Definition::IntersectOfLines, {ab, cd}, "e");
    const Complex p = PlaceOf(Newest());
    EXPECT_NEAR(Distance(a, p) + Distance(p, b), Distance(a, b), kClose);
    EXPECT_NEAR(Distance(c, p) + Distance(p, d), Distance(c, d), kClose);
  });
  EXPECT_EQ(Run(), 0);
}

// Both intersections are made with the next two pool names; B keeps both, a
// click on either keeps that one, a click on any other point keeps the second, and the name
// of the point taken away goes back to the pool.
TEST_F(PointOperationsTest, IntersectionOfTwoCirclesKeepsWhatTheUserChooses) {
  const Complex a{-0.2, 0.0}, b{0.25, 0.1};
  const long double ra = 0.8, rb = 0.9;
  PrepareWorkingScreen();
  Then(Open(kPoints));
  ConstructionObject *ca = nullptr, *cb = nullptr;
  Check([&] {
    ca = CircleAbout(FreePoint(a, "a"), ra);
    cb = CircleAbout(FreePoint(b, "b"), rb);
  });
  const std::string pickCircles =
      Click(At(AtDistance(a, ra, M_PIl))) + Click(At(AtDistance(b, rb, 0)));
  Then(Choose(kPoints, 6) + pickCircles);
  std::vector<ConstructionObject*> both;
  Check([&] {
    EXPECT_EQ(LastMessage(), "Select which point to keep or press 'B' to keep both.");
    const auto objects = Objects();
    ASSERT_GE(objects.size(), 6u);
    both = {objects[1], objects[0]};
    const char* names[] = {"c", "d"};
    const Definition definitions[] = {Definition::CircIntersectPlus,
                                      Definition::CircIntersectMinus};
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(both[i]->GetName(), names[i]);
      EXPECT_EQ(both[i]->GetDefinition(), definitions[i]);
      EXPECT_EQ(ParentsOf(both[i]), (std::vector<ConstructionObject*>{ca, cb}));
      EXPECT_NEAR(Distance(PlaceOf(both[i]), a), ra, kClose);
      EXPECT_NEAR(Distance(PlaceOf(both[i]), b), rb, kClose);
    }
    EXPECT_GT(std::abs(PlaceOf(both[0]) - PlaceOf(both[1])), 0.1);
  });
  Then("key B\nwait 50");
  Check([&] {
    EXPECT_EQ(Objects().size(), 6u);
    EXPECT_EQ(LastMessage(), "Select first circle with mouse.");
  });
  // A click on the unrelated point a keeps only the second of the next two.
  Then(pickCircles + Click(At(a)));
  Check([&] {
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 7u);
    EXPECT_EQ(objects[0]->GetDefinition(), Definition::CircIntersectMinus);
    EXPECT_EQ(objects[0]->GetName(), "f");
    EXPECT_FALSE(NamePoolIsUsed(programShell->namePool, "e"));
  });
  // A click on the first keeps it; its partner's name is free again.
  Then(pickCircles);
  Check([&] {
    const auto made = Objects();
    ASSERT_EQ(made.size(), 9u);
    EXPECT_EQ(made[1]->GetName(), "e");
    EXPECT_EQ(made[0]->GetName(), "g");
    Then(Click(At(PlaceOf(made[1]))) + "move 300 420\nwait 50");
    Check([&] {
      const auto objects = Objects();
      ASSERT_EQ(objects.size(), 8u);
      EXPECT_EQ(objects[0]->GetDefinition(), Definition::CircIntersectPlus);
      EXPECT_EQ(objects[0]->GetName(), "e");
      EXPECT_FALSE(NamePoolIsUsed(programShell->namePool, "g"));
    });
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(PointOperationsTest, FootOfPerpendicularMakesARightAngle) {
  const Complex a{-0.5, -0.1}, b{0.5, -0.15}, q{0.2, 0.5};
  PrepareWorkingScreen();
  Then(Open(kPoints));
  ConstructionObject *line = nullptr, *point = nullptr;
  Check([&] {
    line = LineThrough(FreePoint(a, "a"), FreePoint(b, "b"));
    point = FreePoint(q, "q");
  });
  Then(Choose(kPoints, 7) + Click(At(Along(a, b, 0.3))));
  Check([this] { EXPECT_EQ(LastMessage(), "Select point or ideal point."); });
  Then(Click(At(q)));
  Check([&] {
    ExpectNewest(ObjectKind::Point, Definition::FootOfPerp, {point, line}, "c");
    const Complex f = PlaceOf(Newest());
    EXPECT_NEAR(Distance(a, f) + Distance(f, b), Distance(a, b), kClose);
    EXPECT_NEAR(std::cosh(Distance(q, a)), std::cosh(Distance(q, f)) * std::cosh(Distance(f, a)),
                kClose);
  });
  EXPECT_EQ(Run(), 0);
}

// One capital letter in use is refused with the entry kept open; the point's own name and
// any longer name are accepted.
TEST_F(PointOperationsTest, RenamingRefusesAOneLetterNameInUse) {
  const Complex a{0.3, 0.2}, b{-0.4, -0.25};
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click(At(a)) + Click(At(b)) + Choose(kPoints, 8));
  Check([this] { EXPECT_EQ(LastMessage(), "Select point for name change."); });
  Then(Click(At(b)) + Type("c"));
  Check([this] { EXPECT_EQ(Newest()->GetName(), "C"); });
  Then(Click(At(a)) + Type("C"));
  Check([this] {
    EXPECT_EQ(Objects()[1]->GetName(), "a");
    EXPECT_EQ(LastMessage(), "Enter the point's new name:");
  });
  Then("key Backspace\nwait 20\n" + Type("D") + Click(At(a)) + Type("D"));
  Check([this] {
    EXPECT_EQ(Objects()[1]->GetName(), "D");
    EXPECT_FALSE(NamePoolIsUsed(programShell->namePool, "a"));
    EXPECT_FALSE(NamePoolIsUsed(programShell->namePool, "b"));
  });
  Then(Click(At(a)) + Type("ab") + Click(At(b)) + Type("ab"));
  Check([this] {
    EXPECT_EQ(Objects()[0]->GetName(), "AB");
    EXPECT_EQ(Objects()[1]->GetName(), "AB");
    EXPECT_FALSE(NamePoolIsUsed(programShell->namePool, "C"));
  });
  EXPECT_EQ(Run(), 0);
}

// Esc at the name keeps the old one, still marked used, so a new point does not receive it;
// Esc at the pick cancels.
TEST_F(PointOperationsTest, RenamingEndedWithEscKeepsTheNameInUse) {
  const Complex a{0.3, 0.2};
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click(At(a)) + Choose(kPoints, 8) + Click(At(a)) + "key Esc\nwait 50");
  Check([this] {
    EXPECT_EQ(Newest()->GetName(), "a");
    EXPECT_TRUE(NamePoolIsUsed(programShell->namePool, "a"));
    EXPECT_EQ(LastMessage(), "Select point for name change.");
  });
  Then("move 300 300\nwait 20\nkey Esc\nwait 50");
  Check([this] { EXPECT_EQ(LastMessage(), kBack); });
  Then(Choose(kPoints, 1) + Click("250 300"));
  Check([this] { ExpectNewest(ObjectKind::Point, Definition::Coordinate, {}, "b"); });
  EXPECT_EQ(Run(), 0);
}

// A renaming left by moving the pointer to the menu, even with a name in use typed, lets the
// user choose another item; the old name stays marked used, so a new point does not get it.
TEST_F(PointOperationsTest, ARenamingLeftUnfinishedKeepsTheMenuAndTheNameInUse) {
  const Complex a{0.3, 0.2}, b{-0.4, -0.25};
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click(At(a)) + Click(At(b)) + Choose(kPoints, 8) + Click(At(a)) +
       Type("c") + Click(At(b)) + "type C\nwait 20\n" + Choose(kPoints, 1) +
       Click("250 300"));
  Check([this] {
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[1]->GetName(), "b");
    EXPECT_EQ(objects[2]->GetName(), "C");
    ExpectNewest(ObjectKind::Point, Definition::Coordinate, {}, "a");
    EXPECT_TRUE(NamePoolIsUsed(programShell->namePool, "b"));
  });
  EXPECT_EQ(Run(), 0);
}

// The information panel, wired in by the program entry, describes points made through the
// menus and measures the distance between the last two.
TEST_F(PointOperationsTest, ThePanelDescribesThePointsMade) {
  const Complex a{0.3, 0.2}, b{-0.4, -0.25};
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click(At(a)) + Click(At(b)) + "key q\nwait 50\nmove " + At(a) +
       "\nwait 50\nmove " + At(b) + "\nwait 50");
  Check([&] {
    EXPECT_TRUE(Traced("panel 1 Point Name: a"));
    EXPECT_TRUE(Traced("panel 1 Point Name: b"));
    const long double d = Distance(PlaceOf(Objects()[0]), PlaceOf(Objects()[1]));
    EXPECT_EQ(trace.lines.back(), "panel 10 Distance between a and b: " + RealToText(Real(d), 0, 3));
    EXPECT_EQ(programShell->rememberedPoint, Objects()[0]);
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace gyro
