// "LINE SEGMENT OPERATIONS" worked through from the main menu.
#include "group_run_fixture.h"

namespace gyro {
namespace {

using disk::OffGeodesic;

class LineSegOperationsTest : public GroupRunTest {};

TEST_F(LineSegOperationsTest, ConnectTwoPointsJoinsPointsInTheOrderPickedAndStaysActive) {
  PointObject* a = Plotted(Z(-0.4, 0.2), "A");
  PointObject* b = Plotted(Z(0.3, 0.4), "B");
  IdealPointObject* ideal = PlottedIdeal(250, "i");
  // Item 1 is active as soon as the group opens; an ideal point is no end of a segment.
  Run(Open(kSegmentsGroup) + ClickOn(ideal) + "wait 20\n" + ClickOn(a) + ClickOn(b) + "wait 20\n" +
      ClickOn(b) + ClickOn(a) + "wait 20\n" + Leave(kSegmentsGroup));
  const std::vector<ConstructionObject*> made = MadeSince(3);
  ASSERT_EQ(made.size(), 2u);
  ExpectMade(made[0], {ObjectKind::LineSeg, Definition::TwoPoints, {a, b}, "AB", Colour::White});
  ExpectMade(made[1], {ObjectKind::LineSeg, Definition::TwoPoints, {b, a}, "BA", Colour::White});
  for (ConstructionObject* segment : made) {
    EXPECT_LT(OffGeodesic(DiskPosition(a), GeodesicOf(segment)), 1e-6L);
    EXPECT_LT(OffGeodesic(DiskPosition(b), GeodesicOf(segment)), 1e-6L);
    EXPECT_FALSE(PixelsOf(segment).empty());
  }
  const std::vector<std::string> expected = {
      "Select first point with mouse.",
      "Select second point.",
      "Choose another LINE SEGMENT operation or click on EXIT.",
      "Select first point with mouse.",
      "Select second point.",
      "Choose another LINE SEGMENT operation or click on EXIT."};
  EXPECT_EQ(MessagesFrom(expected[0], expected.size()), expected);
  EXPECT_EQ(shell->ActiveGroup, 0);
}

}  // namespace
}  // namespace gyro
