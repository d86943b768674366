#include "operations/figure_changes.h"

#include "../shell/figure_fixture.h"
#include "shell/screen_layout.h"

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

// Erasing a candidate also erases what it shared with the figure (where it crossed a line,
// where it passed through a point): the figure is drawn again, so nothing keeps a hole.
TEST_F(FigureChangesTest, ARemovedCandidateLeavesNoHoleInWhatItCrossed) {
  StartIdle();
  PointObject* p = Free(Z(-0.5, 0.3), "p");
  PointObject* q = Free(Z(0.1, 0.05), "q");
  LineOf(Definition::TwoPoints, {p, q});
  LineObject* across =
      LineOf(Definition::TwoPoints, {Free(Z(0.3, 0.6), "s"), Free(Z(0.2, -0.6), "t")});
  const Framebuffer::Pixels before = platform->framebuffer.pixels();
  ConstructionObject* candidate =
      new LineObject(context(), ParentList({q, across}), Definition::DropPerp, "");
  AddToFigure(*shell, candidate);
  const Framebuffer::Pixels shown = platform->framebuffer.pixels();

  RemoveCandidate(*shell, candidate);
  const Framebuffer::Pixels after = platform->framebuffer.pixels();
  int shared = 0, holes = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] == kBlack) continue;
    if (shown[i] != before[i]) ++shared;
    if (after[i] == kBlack) ++holes;
  }
  EXPECT_GT(shared, 0) << "the candidate crosses nothing";
  EXPECT_EQ(holes, 0);
  EXPECT_EQ(Objects().size(), 6u);
  EXPECT_TRUE(ListIsEmpty(across->GetChildren()));
}

}  // namespace
}  // namespace gyro
