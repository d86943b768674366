// The IDEAL POINT OPERATIONS group driven from the program entry as a user drives it.
#include "figure_run.h"

namespace gyro {
namespace {

constexpr const char* kChooseAnother = "Choose another IDEAL POINT operation or click on EXIT.";
constexpr const char* kBack = kBackToOperationsMessage;

class IdealPointOperationsTest : public FigureRunTest {};

// The ideal point lies where the ray from the centre through the release meets the rim.
TEST_F(IdealPointOperationsTest, PlotWithMouseTakesTheDirectionOfTheRelease) {
  PrepareWorkingScreen();
  Then(Open(kIdealPoints) + "move 300 200\ndown left\nmove 320 180\nup left\nwait 50");
  Check([this] {
    ExpectNewest(ObjectKind::IdealPoint, Definition::Coordinate, {}, "a");
    const Complex click = WorldOf(320, 180);
    ExpectAt(Newest(), click / std::abs(click));
    EXPECT_EQ(Newest()->GetColour(), Colour::Lightcyan);
    EXPECT_TRUE(Traced(std::string("message ") + kChooseAnother));
  });
  // Released outside the disk: the item lets go without a point.
  Then("move 200 300\nwait 20\ndown left\nmove 620 420\nup left\nwait 50\nmove 200 300\nwait 50");
  Check([this] {
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_EQ(LastMessage(), "Move the mouse to desired location and click LEFT");
  });
  Then("key Esc\nwait 50\nclick 260 310\nwait 50");
  Check([this] {
    EXPECT_EQ(LastMessage(), kBack);
    EXPECT_EQ(Objects().size(), 1u);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(IdealPointOperationsTest, PlotWithAngleInDegrees) {
  PrepareWorkingScreen();
  // Chosen with a click on the menu: the entry works because the pointer is put on the centre.
  Then(Open(kIdealPoints) + Choose(kIdealPoints, 2) + Type("450"));
  Check([this] {
    ExpectNewest(ObjectKind::IdealPoint, Definition::Coordinate, {}, "a");
    ExpectAt(Newest(), {0, 1});
  });
  Then(Type("-90") + Type("abc"));
  Check([this] {
    ExpectAt(Objects()[1], {0, -1});
    ExpectAt(Objects()[0], {1, 0});
    EXPECT_EQ(Newest()->GetName(), "c");
  });
  Then("key Esc\nwait 50");
  Check([this] {
    EXPECT_EQ(LastMessage(), kBack);
    EXPECT_EQ(Objects().size(), 3u);
  });
  EXPECT_EQ(Run(), 0);
}

// The two ends, with consecutive names and the line as their only parent; the line's points
// lie on the geodesic between them. Then the main menu is back.
TEST_F(IdealPointOperationsTest, EndpointsOfALineAndBackToTheMainMenu) {
  const Complex a{-0.3, 0.2}, b{0.4, 0.35};
  PrepareWorkingScreen();
  Then(Open(kIdealPoints) + Choose(kIdealPoints, 3));
  Check([this] { EXPECT_EQ(LastMessage(), "At least 1 LINE(s) must be plotted."); });
  ConstructionObject* line = nullptr;
  Check([&] { line = LineThrough(FreePoint(a, "a"), FreePoint(b, "b")); });
  Then("wait 50");
  Check([this] { EXPECT_EQ(LastMessage(), "Select line with mouse."); });
  Then(Click(At(Along(a, b, 0.5))));
  Check([&] {
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), 5u);
    const ConstructionObject* ends[] = {objects[1], objects[0]};
    EXPECT_EQ(ends[0]->GetName(), "c");
    EXPECT_EQ(ends[1]->GetName(), "d");
    EXPECT_EQ(ends[0]->GetDefinition(), Definition::EndPoint1ofLine);
    EXPECT_EQ(ends[1]->GetDefinition(), Definition::EndPoint2ofLine);
    for (const ConstructionObject* end : ends) {
      EXPECT_EQ(end->GetKind(), ObjectKind::IdealPoint);
      EXPECT_EQ(ParentsOf(end), std::vector<ConstructionObject*>{line});
      EXPECT_NEAR(std::abs(PlaceOf(end)), 1, kClose);
    }
    // Four points on one geodesic, hence on one circle: their cross-ratio is real.
    const Complex e1 = PlaceOf(ends[0]), e2 = PlaceOf(ends[1]);
    const Complex ratio = ((a - e1) * (b - e2)) / ((a - e2) * (b - e1));
    EXPECT_NEAR(ratio.imag(), 0, kClose);
    EXPECT_GT(std::abs(e1 - e2), 0.5);
    EXPECT_EQ(programShell->ActiveGroup, 0);
    EXPECT_EQ(FillOf(kMainMenu, 0), kGreen);
    EXPECT_EQ(LastMessage(), kBack);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(IdealPointOperationsTest, RenamingAnIdealPoint) {
  PrepareWorkingScreen();
  Then(Open(kIdealPoints) + Choose(kIdealPoints, 4) + "move 300 300\nwait 50");
  Check([this] { EXPECT_EQ(LastMessage(), "At least 1 IDEAL POINT(s) must be plotted."); });
  Then(Choose(kIdealPoints, 2) + Type("0") + Type("90") + Choose(kIdealPoints, 4));
  Check([this] { EXPECT_EQ(LastMessage(), "Select ideal point for name change."); });
  // Places just inside the rim pick the ideal points at 1 and at i.
  const std::string atOne = At({0.995L, 0}), atI = At({0, 0.995L});
  Then(Click(atOne) + Type("a"));
  Check([this] { EXPECT_EQ(Objects()[1]->GetName(), "A"); });
  // A, now in use, is refused with the entry kept open.
  Then(Click(atI) + Type("a"));
  Check([this] {
    EXPECT_EQ(Objects()[0]->GetName(), "b");
    EXPECT_EQ(LastMessage(), "Enter the ideal point's new name:");
  });
  Then("key Backspace\nwait 20\n" + Type("x"));
  Check([this] { EXPECT_EQ(Objects()[0]->GetName(), "X"); });
  Then(Click(atOne) + "key Esc\nwait 50");
  Check([this] {
    EXPECT_EQ(Objects()[1]->GetName(), "A");
    EXPECT_TRUE(NamePoolIsUsed(programShell->namePool, "A"));
    EXPECT_EQ(LastMessage(), "Select ideal point for name change.");
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace gyro
