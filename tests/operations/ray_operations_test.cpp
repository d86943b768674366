// "RAY DRAWING OPERATIONS" worked through from the main menu.
#include "group_run_fixture.h"

namespace gyro {
namespace {

using disk::MoveToCentre;

constexpr long double kTolerance = 1e-6L;

class RayOperationsTest : public GroupRunTest {};

// The clicks go to the vertex first and then to the point aimed at, yet the ray lists the vertex
// second, in its parents and in its name: "bA" is ideal point b followed by vertex A.
TEST_F(RayOperationsTest, TheVertexIsPickedFirstAndBecomesTheSecondParent) {
  struct Case {
    const char* what;
    int item;
    bool towardsIdealPoint;
    Definition definition;
    const char* name;
  };
  const Case cases[] = {
      {"to an ideal point", 1, true, Definition::VertexAndIdealPoint, "bA"},
      {"through another point", 2, false, Definition::VertexAndOtherPoint, "BA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewFigure();
    PointObject* a = Plotted(Z(-0.3, -0.2), "A");
    PointObject* b = Plotted(Z(0.2, 0.3), "B");
    IdealPointObject* ideal = PlottedIdeal(60, "b");
    ConstructionObject* towards = c.towardsIdealPoint ? static_cast<ConstructionObject*>(ideal) : b;
    Run(Open(kRaysGroup) + Choose(kRaysGroup, c.item) + ClickOn(a) + ClickOn(towards) +
        "wait 20\n" + Leave(kRaysGroup));
    // A, B and b exist before the run, so counting from 3 leaves just what the operation made.
    const std::vector<ConstructionObject*> made = MadeSince(3);
    ASSERT_EQ(made.size(), 1u);
    ExpectMade(made[0], {ObjectKind::Ray, c.definition, {towards, a}, c.name, Colour::White});
    // Seen from the vertex, the ray's ideal end lies straight in the direction of the point.
    const disk::C end = disk::Of(RayEnd(made[0]));
    // With the vertex moved to the centre the ray becomes a straight radius, so its ideal end must
    // equal the other point's place scaled to length 1. For an ideal point that length is 1
    // already.
    const disk::C seen = MoveToCentre(DiskPosition(a), DiskPosition(towards));
    EXPECT_NEAR(std::abs(end), 1.0L, kTolerance);
    EXPECT_LT(std::abs(MoveToCentre(DiskPosition(a), end) - seen / std::abs(seen)), kTolerance);
    EXPECT_FALSE(PixelsOf(made[0]).empty());
    EXPECT_TRUE(Shown("Choose another RAY operation or click on EXIT."));
  }
}

}  // namespace
}  // namespace gyro
