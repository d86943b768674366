// A drawing file can hold a chain far deeper than the call stack could follow; saving it,
// loading it, moving the whole figure and dragging a free point must not recurse along the
// chain.
#include <string>

#include "../e2e/program_run.h"
#include "display/world_window.h"
#include "drawing_fixture.h"
#include "files/drawing_reader.h"
#include "hypmath/disk_isometries.h"
#include "hypmath/geodesic_constructions.h"
#include "operations/transform_all.h"

namespace gyro {
namespace {

class DeepDrawingTest : public DrawingTest {};

// Distinct names of at most three letters: labels are drawn with every point, and their
// letters are most of the cost.
std::string ShortName(std::size_t i) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string name;
  do {
    name += kLetters[i % kLetters.size()];
    i /= kLetters.size();
  } while (i > 0);
  return name;
}

TEST_F(DeepDrawingTest, ChainOfTwentyThousandMidpointsSavesLoadsAndMovesWhole) {
  constexpr int kPoints = 20000;
  // Free points whose polar coordinates the file holds exactly.
  std::vector<ConstructionObject*> chain = {Free(Polar(0.655, 18.435), ShortName(0)),
                                            Free(Polar(0.962, 116.565), ShortName(1))};
  while (chain.size() < kPoints) {
    chain.push_back(PointOf(Definition::Midpoint, {chain[chain.size() - 2], chain.back()},
                            ShortName(chain.size())));
  }
  const std::string saved = Text();
  DeleteAllObjects(shell->objectList);
  LineReader lines = MemoryLines(saved);
  ASSERT_EQ(ReadDrawing(lines, context(), shell->objectList, shell->namePool).built, kPoints);
  EXPECT_EQ(Text(), saved);

  TransformAll(context(), shell->objectList, {RotationAbout(Real(25), Z(0.1, 0.3)), true});
  const std::vector<ConstructionObject*> newestFirst = Objects();
  ExtComplex older = static_cast<PointObject*>(newestFirst[kPoints - 1])->StoredPosition();
  ExtComplex newer = static_cast<PointObject*>(newestFirst[kPoints - 2])->StoredPosition();
  for (int i = 2; i < kPoints; ++i) {
    const ExtComplex next = MidpointOf(older, newer);
    older = newer;
    newer = next;
  }
  ASSERT_TRUE(IsFinite(Position(newestFirst.front())));
  EXPECT_TRUE(CEqual(Position(newestFirst.front()), newer));
}

class DeepDrawingProgramTest : public ProgramTest {
 protected:
  static constexpr std::size_t kPoints = 20000;
  WorkFolder folder;
};

TEST_F(DeepDrawingProgramTest, ChainOfTwentyThousandMidpointsLoadedFollowsADrag) {
  std::string text = kTypedHeader +
                     TypedBlock("Point", ShortName(0), "Coordinate", {}, {"0.655", "18.435"}) +
                     TypedBlock("Point", ShortName(1), "Coordinate", {}, {"0.962", "116.565"});
  for (std::size_t i = 2; i < kPoints; ++i) {
    text += TypedBlock("Point", ShortName(i), "Midpoint", {ShortName(i - 2), ShortName(i - 1)},
                       {"0.000", "0.000"});
  }
  WriteText("chain.gyr", text);
  const ExtComplex first = Polar(0.655, 18.435);
  const int x = ScreenXOf(layout.display(), first);
  const int y = ScreenYOf(layout.display(), first);
  Prepare("wait 10\nkey Space\nwait 300");
  // FILE OPTIONS, load (which ends the group).
  Then("click " + layout.At(kMainMenu, 9) + "\nwait 50\nclick " + layout.At(9, 2) + "\nwait 50");
  Then("type CHAIN\nwait 50\nkey Enter\nwait 100");
  // In the main menu, a RIGHT-drag of the first free point. Each pass of the object check
  // reads the pointer once for every object, so each step is held for several passes.
  const std::string to = std::to_string(x - 30) + " " + std::to_string(y + 20);
  Then("hold 100000\nmove " + std::to_string(x) + " " + std::to_string(y) + "\ndown right\nmove " +
       to + "\nup right");
  Check([this, first] {
    std::vector<ConstructionObject*> newestFirst;
    ObjectList walk = programShell->objectList;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
      newestFirst.push_back(ListCurrent(walk));
    }
    ASSERT_EQ(newestFirst.size(), kPoints);
    const auto* dragged = static_cast<const PointObject*>(newestFirst.back());
    EXPECT_FALSE(CEqual(dragged->StoredPosition(), first));
    EXPECT_TRUE(IsFinite(Position(newestFirst.front())));
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace gyro
