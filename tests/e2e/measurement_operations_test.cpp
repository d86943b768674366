// The MEASUREMENTS group driven from the program entry: what it refuses, how its objects
// stand among the others for deleting, and that their marks follow the figure.
#include "figure_run.h"
#include "objects/measurement_object.h"

namespace gyro {
namespace {

constexpr int kLightmagenta = 13;

class MeasurementRunTest : public FigureRunTest {
 protected:
  // "Measurements" stands right above "QUIT Program".
  std::string OpenMeasurements() const {
    const TextBox& quit = layout.Box(kMainMenu, kMainItemQuit);
    return Click(std::to_string(quit.x + 40) + " " + std::to_string(quit.y - 1 - quit.height / 2));
  }
  std::string Measure(int item) { return Choose(kMeasurementsGroup, item); }
  int MeasurementCount() const {
    int count = 0;
    for (const ConstructionObject* object : Objects()) count += IsMeasurement(object->GetKind());
    return count;
  }
  // Every pixel of the measurements' colour in the disk lies on a mark of a measurement as
  // it stands now: none is left where a mark was before.
  void ExpectOnlyCurrentMarks() const {
    std::vector<MeasurementMarks> all;
    for (ConstructionObject* object : Objects()) {
      if (IsMeasurement(object->GetKind())) {
        all.push_back(static_cast<MeasurementObject*>(object)->Marks());
      }
    }
    int stray = 0, marked = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < 460; ++x) {
        if (Pixel(x, y) != kLightmagenta) continue;
        ++marked;
        bool onMark = false;
        for (const MeasurementMarks& marks : all) {
          for (const MarkLabel& l : marks.labels) {
            onMark |= x >= l.left - 1 && x <= l.right + 1 && y >= l.top - 1 && y <= l.bottom + 1;
          }
          for (const MarkArc& a : marks.arcs) {
            onMark |= std::abs(std::hypot(x - a.x, y - a.y) - a.radius) <= 1.5;
          }
        }
        stray += onMark ? 0 : 1;
      }
    }
    EXPECT_GT(marked, 0);
    EXPECT_EQ(stray, 0);
  }
};

TEST_F(MeasurementRunTest, TheKindCheckAndLinesThatDoNotMeet) {
  PrepareWorkingScreen();
  Then(OpenMeasurements() + Measure(3));
  Check([&] {
    EXPECT_EQ(LastMessage(), "At least 3 POINT or IDEAL POINT(s) must be plotted.");
    FreePoint({0.1, 0.0}, "a");
    FreePoint({0.3, 0.1}, "b");
    FreePoint({-0.2, 0.7}, "c");
    FreePoint({0.2, 0.7}, "d");
    LineThrough(Objects()[3], Objects()[2]);
    LineThrough(Objects()[2], Objects()[1]);
  });
  // The line ab near the centre and cd near the top do not meet; cd dips to 0.652i.
  Then(Measure(2) + Click(At({0.2, 0.05})) + Click(At({0.0, 0.652})) + "move 400 440\nwait 50\n");
  Check([&] {
    EXPECT_EQ(LastMessage(), "The lines do not meet.");
    EXPECT_EQ(MeasurementCount(), 0);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(MeasurementRunTest, AParentStaysWhileItsMeasurementDoesAndTheMarksFollowTheFigure) {
  PrepareWorkingScreen();
  Then(OpenMeasurements());
  ConstructionObject* a = nullptr;
  Check([&] {
    a = FreePoint({0.3, 0.0}, "a");
    FreePoint({-0.2, 0.4}, "b");
    FreePoint({-0.2, -0.4}, "c");
  });
  Then(Measure(1) + Click(At({-0.2, 0.4})) + Click(At({0.3, 0.0})) + Click(At({-0.2, -0.4})) +
       Leave());
  Check([&] {
    ASSERT_EQ(MeasurementCount(), 1);
    EXPECT_EQ(Newest()->GetName(), "Anglebac");
    ExpectOnlyCurrentMarks();
  });
  // Center a point: the figure moves, the angle's mark with it.
  Then(Open(kTransformations) + Choose(kTransformations, 7) + Click(At({0.3, 0.0})) + Leave());
  Check([&] {
    EXPECT_NEAR(std::abs(PlaceOf(a)), 0, 1e-9);
    ExpectOnlyCurrentMarks();
  });
  // a cannot go while the angle at it exists; the angle can, and then a can.
  Then(Open(kDeleteObjects) + Choose(kDeleteObjects, 1) + Click("234 250") +
       "move 400 440\nwait 50\n");
  Check([&] {
    EXPECT_EQ(Objects().size(), 4u);
    EXPECT_EQ(LastMessages(2).front(), "This point has children. Pick another.");
  });
  // b and c lie mirrored in the line through a, so the label stands on it, left of a.
  Then(Leave() + Open(kDeleteObjects) + Choose(kDeleteObjects, 8) + Click("198 250") +
       "move 400 440\nwait 50\n" + Leave() + Open(kDeleteObjects) + Choose(kDeleteObjects, 1) +
       Click("234 250") + "move 400 440\nwait 50\n");
  Check([&] {
    EXPECT_EQ(MeasurementCount(), 0);
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_EQ(InDisk(kLightmagenta), 0);
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace gyro
