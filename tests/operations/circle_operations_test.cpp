// "CIRCLE DRAWING OPERATIONS" worked through from the main menu.
#include <cmath>

#include "group_run_fixture.h"
#include "objects/circle_object.h"
#include "operations/operation_group_loop.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

using disk::Distance;

constexpr long double kTolerance = 1e-6L;
constexpr const char* kPull = "Pull circle to desired radius. Click LEFT mouse button to STOP.";
constexpr const char* kChooseAnother = "Choose another CIRCLE operation or click on EXIT.";

class CircleOperationsTest : public GroupRunTest {
 protected:
  // The pointer's place in the disk when it stands on the pixel nearest to z.
  disk::C PointerAt(ExtComplex z) { return disk::Of(WorldOf(XOf(z), YOf(z))); }
  std::string MoveTo(ExtComplex z) { return "move " + FigureTest::At(z) + "\n"; }
  // The circle that a point is the centre of, listed or not.
  static CircleObject* CircleAround(const ConstructionObject* centre) {
    ObjectList children = centre->GetChildren();
    ListReset(children);
    return ListAtEnd(children) ? nullptr : static_cast<CircleObject*>(ListCurrent(children));
  }
  bool Listed(const ConstructionObject* object) {
    const std::vector<ConstructionObject*> objects = Objects();
    return std::find(objects.begin(), objects.end(), object) != objects.end();
  }
  // Every place of the circle as drawn is at hyperbolic distance r from the centre.
  static void ExpectRadius(const CircleObject* circle, disk::C centre, long double r) {
    EXPECT_NEAR(std::log(static_cast<long double>(RadiusFactor(circle))), r, kTolerance);
    const EuclideanCircleValues drawn = EuclideanCircle(circle);
    for (int k = 0; k < 8; ++k) {
      const disk::C onCircle =
          disk::Of(drawn.Centre) + std::polar(static_cast<long double>(drawn.Radius), k * 0.785L);
      EXPECT_NEAR(Distance(centre, onCircle), r, kTolerance) << k;
    }
  }
  // No character of the entry is left anywhere it can draw (its area reaches the disk's rim).
  bool EntryStripBlank() const {
    return CountColour(kEntryLeft, kEntryTop, kEntryAreaRight, kEntryBottom, kWhite) == 0;
  }
};

TEST_F(CircleOperationsTest, APulledCircleFollowsThePointerPastTheReleaseUntilALeftPress) {
  PointObject* a = Plotted(Z(-0.2, 0.1), "A");
  const ExtComplex first = Z(0.2, 0.3), second = Z(0.3, -0.2), after = Z(-0.5, -0.4);
  // Item 1 is active as soon as the group opens. The press on A is released elsewhere.
  backend->Append(Open(kCirclesGroup) + "move " + AtSpotOf(a) + "\ndown left\n" + MoveTo(first) +
                  "up left\nwait 20\n");
  Then([&] {
    CircleObject* circle = CircleAround(a);
    ASSERT_NE(circle, nullptr);
    EXPECT_FALSE(Listed(circle));
    EXPECT_EQ(LastMessage(), kPull);
    EXPECT_EQ(circle->GetName(), "ACIRC");
    EXPECT_FALSE(PixelsOf(circle).empty());
    ExpectRadius(circle, DiskPosition(a), Distance(DiskPosition(a), PointerAt(first)));
  });
  backend->Append(MoveTo(second) + "wait 20\ndown left\nup left\n" + MoveTo(after) + "wait 20\n");
  Then([&] {
    CircleObject* circle = CircleAround(a);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(Listed(circle));
    EXPECT_EQ(MessagesFrom(kChooseAnother, 2),
              (std::vector<std::string>{kChooseAnother, "Select center."}));
  });
  Run(Leave(kCirclesGroup));
  const std::vector<ConstructionObject*> made = MadeSince(1);
  ASSERT_EQ(made.size(), 1u);
  ExpectMade(made[0],
             {ObjectKind::Circle, Definition::FixedRadius, {a}, "ACIRC", Colour::Lightgreen});
  ExpectRadius(static_cast<CircleObject*>(made[0]), DiskPosition(a),
               Distance(DiskPosition(a), PointerAt(second)));
}

TEST_F(CircleOperationsTest, ARunStoppedWhileACircleIsPulledLeavesItToTheFigure) {
  PointObject* a = Plotted(Z(-0.2, 0.1), "A");
  Run(Open(kCirclesGroup) + ClickOn(a) + MoveTo(Z(0.2, 0.3)) + "wait 20\n");
  // The window closed, or the script ran out: the circle is freed with the figure.
  CircleObject* circle = CircleAround(a);
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(Listed(circle));
}

TEST_F(CircleOperationsTest, PullingStopsWithTheLastRadiusInsideWhenThePointerNearsTheRim) {
  // Along the centre's row, the first pixel whose place is 0.99 or more from the centre.
  NewFigure();
  int rimX = XOf(Z(0));
  while (std::abs(PointerAt(WorldOf(rimX, YOf(Z(0))))) < 0.99L) ++rimX;
  ASSERT_LT(std::abs(PointerAt(WorldOf(rimX, YOf(Z(0))))), 1.0L);
  const std::pair<const char*, std::string> stops[] = {
      {"0.99 from the centre, still in the disk",
       std::to_string(rimX) + " " + std::to_string(YOf(Z(0)))},
      {"out of the disk", "20 400"},
  };
  for (const auto& [what, stop] : stops) {
    SCOPED_TRACE(what);
    checksExpected = checksRun = 0;
    NewFigure();
    PointObject* a = Plotted(Z(-0.2, 0.1), "A");
    const ExtComplex inside = Z(0.5, 0.1), back = Z(0.1, -0.3);
    backend->Append(Open(kCirclesGroup) + ClickOn(a) + MoveTo(inside) + "wait 20\nmove " + stop +
                    "\nwait 20\n" + MoveTo(back) + "wait 20\n");
    Then([&] {
      CircleObject* circle = CircleAround(a);
      ASSERT_NE(circle, nullptr);
      EXPECT_TRUE(Listed(circle));
      EXPECT_TRUE(Shown(kChooseAnother));
      ExpectRadius(circle, DiskPosition(a), Distance(DiskPosition(a), PointerAt(inside)));
    });
    Run(Leave(kCirclesGroup));
    TearDown();
  }
}

TEST_F(CircleOperationsTest, ATypedRadiusIsUsedAsItIs) {
  struct Case {
    const char* text;
    long double radius;
    bool drawable;  // e to the radius is a real number
  };
  const Case cases[] = {
      {"1", 1, true},   {"0.25", 0.25, true},   {"NONE", 0, true},
      {"-1", -1, true}, {"1E30", 1e30L, false},  // no circle to draw, and the program goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    checksExpected = checksRun = 0;
    NewFigure();
    PointObject* a = Plotted(Z(0.3, -0.2), "A");
    backend->Append(Open(kCirclesGroup) + Choose(kCirclesGroup, 2));
    // The entry that follows must not end at once for want of the pointer in the disk.
    Then([&] {
      // Read from the backend: a read through the driver is a poll, which runs the script on.
      EXPECT_EQ(backend->Pointer().x, XOf(Z(0)));
      EXPECT_EQ(backend->Pointer().y, YOf(Z(0)));
    });
    backend->Append(ClickOn(a) + "wait 20\ntype " + c.text + "\nwait 20\n");
    Then([&] {
      EXPECT_EQ(LastMessage(), "Enter circle's radius numerically.");
      EXPECT_FALSE(EntryStripBlank());
    });
    backend->Append("key Enter\nwait 20\n");
    Then([&] {
      EXPECT_TRUE(EntryStripBlank());
      EXPECT_EQ(MessagesFrom(kChooseAnother, 2),
                (std::vector<std::string>{kChooseAnother, "Select center with mouse."}));
    });
    Run(Leave(kCirclesGroup));
    const std::vector<ConstructionObject*> made = MadeSince(1);
    ASSERT_EQ(made.size(), 1u);
    ExpectMade(made[0],
               {ObjectKind::Circle, Definition::FixedRadius, {a}, "ACIRC", Colour::Lightgreen});
    const auto* circle = static_cast<const CircleObject*>(made[0]);
    if (!c.drawable) {
      EXPECT_EQ(RadiusFactor(circle), Real(-1));
      EXPECT_TRUE(PixelsOf(made[0]).empty());
    } else {
      EXPECT_NEAR(static_cast<long double>(circle->StoredRadiusFactor()), std::exp(c.radius),
                  kTolerance);
      if (c.radius > 0) ExpectRadius(circle, DiskPosition(a), c.radius);
    }
    TearDown();
  }
}

TEST_F(CircleOperationsTest, TheRadiusEntryKeepsItsTextOffTheDiskAndEscLeavesNoItemActive) {
  PointObject* a = Plotted(Z(0.3, -0.2), "A");
  backend->Append(Open(kCirclesGroup) + Choose(kCirclesGroup, 2) + ClickOn(a) +
                  "wait 20\ntype 0.\nwait 20\nmove 20 400\nwait 20\nmove " + BlankSpot() +
                  "\nwait 20\ntype 5\nwait 20\nkey Enter\nwait 20\n");
  Then([&] {
    const std::vector<ConstructionObject*> made = MadeSince(1);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(static_cast<long double>(static_cast<CircleObject*>(made[0])->StoredRadiusFactor()),
                std::exp(0.5L), kTolerance);
  });
  // Esc in the entry: no item is active, the entry is cleared, and the item chosen again
  // asks for a centre first.
  backend->Append(ClickOn(a) + "wait 20\ntype 2\nwait 20\nkey Esc\nwait 20\n");
  Then([&] {
    EXPECT_EQ(LastMessage(), kBackToOperationsMessage);
    EXPECT_TRUE(EntryStripBlank());
  });
  backend->Append(ClickOn(a) + "wait 20\ntype 3\nwait 20\nkey Enter\nwait 20\n");
  Then([&] { EXPECT_EQ(MadeSince(1).size(), 1u) << "no item was active"; });
  Run(Choose(kCirclesGroup, 2) + "wait 20\n");
  EXPECT_EQ(LastMessage(), "Select center with mouse.");
}

TEST_F(CircleOperationsTest, ACircleThroughAPointIsNamedAfterItsCentreAndThePoint) {
  PointObject* a = Plotted(Z(-0.3, 0.2), "A");
  PointObject* b = Plotted(Z(0.4, 0.3), "B");
  Run(Open(kCirclesGroup) + Choose(kCirclesGroup, 3) + ClickOn(a) + ClickOn(b) + "wait 20\n" +
      Leave(kCirclesGroup));
  const std::vector<ConstructionObject*> made = MadeSince(2);
  ASSERT_EQ(made.size(), 1u);
  ExpectMade(
      made[0],
      {ObjectKind::Circle, Definition::Center_PointOnCirc, {a, b}, "ABCIRC", Colour::Lightgreen});
  ExpectRadius(static_cast<CircleObject*>(made[0]), DiskPosition(a),
               Distance(DiskPosition(a), DiskPosition(b)));
  EXPECT_TRUE(Shown(kChooseAnother));
}

}  // namespace
}  // namespace gyro
