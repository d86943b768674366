// A drawing file can hold a chain far deeper than the call stack could follow; saving it,
// loading it and moving the whole figure must not recurse along the chain.
#include <string>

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

  TransformAll(shell->objectList, {RotationAbout(Real(25), Z(0.1, 0.3)), true});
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

}  // namespace
}  // namespace gyro
