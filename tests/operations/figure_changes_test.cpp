#include "operations/figure_changes.h"

#include "../shell/figure_fixture.h"

namespace gyro {
namespace {

class FigureChangesTest : public FigureTest {};

// A candidate taken away leaves no trace: not on the screen, not in the figure, not in
// its parents' children, its name free, and the panel no longer measuring from it.
TEST_F(FigureChangesTest, ARemovedCandidateLeavesNoTrace) {
  StartIdle();
  PointObject* a = Free(Z(-0.3, 0.1), "a");
  PointObject* b = Free(Z(0.4, -0.2), "b");
  NamePoolReserve(shell->namePool, "a");
  NamePoolReserve(shell->namePool, "b");
  const Framebuffer::Pixels before = platform->framebuffer.pixels();
  NamePoolReserve(shell->namePool, "c");
  ConstructionObject* candidate =
      new PointObject(context(), ParentList({a, b}), ComplexZero<Real>(), Definition::Midpoint, "c");
  AddToFigure(*shell, candidate);
  EXPECT_EQ(Objects().front(), candidate);
  EXPECT_NE(platform->framebuffer.pixels(), before);
  EXPECT_EQ(a->GetChildren().head->item, candidate);
  shell->rememberedPoint = candidate;

  RemoveCandidate(*shell, candidate);
  EXPECT_EQ(candidate, nullptr);
  EXPECT_EQ(shell->rememberedPoint, nullptr);
  EXPECT_FALSE(NamePoolIsUsed(shell->namePool, "c"));
  EXPECT_TRUE(NamePoolIsUsed(shell->namePool, "a"));
  EXPECT_EQ(Objects(), (std::vector<ConstructionObject*>{b, a}));
  EXPECT_TRUE(ListIsEmpty(a->GetChildren()));
  EXPECT_TRUE(ListIsEmpty(b->GetChildren()));
  EXPECT_TRUE(platform->framebuffer.pixels() == before);
}

}  // namespace
}  // namespace gyro
