/*
 * Checks the polling of clicks that plot a point, where each call reports nothing, a click or an
 * Esc and may write a position. Scripts move the pointer in and out of the disk, and
 * PollThroughScript collects the answers until the script runs out.
 */
#include "shell/plot_click.h"

#include "shell/centre_pointer.h"
#include "shell_fixture.h"

namespace gyro {
namespace {

class PlotClickTest : public ShellTest {
 protected:
  struct Answer {
    int result;
    ExtComplex position;
  };
  // Polls as a plotting loop does until the script is used up; keeps every answer that
  // is not "nothing".
  std::vector<Answer> PollThroughScript() {
    std::vector<Answer> answers;
    try {
      while (true) {
        // A fresh zero for each poll keeps a position from an earlier answer out of this one.
        ExtComplex position = ComplexZero<Real>();
        const int result = PollPlotClick(*shell, position);
        if (result != kPlotNothing) answers.push_back({result, position});
      }
    } catch (const ProgramStop&) {
    }
    return answers;
  }
  ExtComplex WorldOf(int x, int y) {
    return MakeComplex(WorldX(display(), x), WorldY(display(), y));
  }
};

// A click counts on release and at the place of release, and releasing outside the disk cancels
// it. An Esc typed while the button is down yields no answer of its own, so that case expects the
// click alone.
TEST_F(PlotClickTest, AnswersAsAPlottingLoopSeesIt) {
  struct Case {
    const char* name;
    const char* script;
    std::vector<int> results;
    int releaseX = 0, releaseY = 0;  // where a click's position must be
  };
  const Case cases[] = {
      {"release position counts", "move 250 240\ndown left\nmove 270 260\nup left", {kPlotClicked},
       270, 260},
      {"release outside the disk", "move 250 240\ndown left\nmove 620 420\nup left\nmove 250 240",
       {}},
      {"Esc inside the disk", "move 250 240\nkey Esc", {kPlotEscaped}},
      {"Esc during a click is claimed", "move 250 240\ndown left\nkey Esc\nup left",
       {kPlotClicked}, 250, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.script);
    const std::vector<Answer> answers = PollThroughScript();
    // Stops here on a different count, because the loop below indexes both lists together.
    ASSERT_EQ(answers.size(), c.results.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
      EXPECT_EQ(answers[i].result, c.results[i]);
      const ExtComplex expected =
          answers[i].result == kPlotClicked ? WorldOf(c.releaseX, c.releaseY) : ComplexZero<Real>();
      EXPECT_TRUE(CEqual(answers[i].position, expected));
    }
  }
}

TEST_F(PlotClickTest, OutsideTheDiskThePositionIsLeftAlone) {
  Start("move 620 420\nwait 10");
  // Each call polls the script, so the loop runs until the move has taken effect.
  while (PointerX(display()) != 620) {
  }
  ExtComplex position = WorldOf(1, 1);
  EXPECT_EQ(PollPlotClick(*shell, position), kPlotNothing);
  EXPECT_TRUE(CEqual(position, WorldOf(1, 1)));

  CentrePointer(*shell);
  EXPECT_EQ(PointerX(display()), 234);
  EXPECT_EQ(PointerY(display()), 250);
  // Inside the disk even a poll without a click writes the position, setting it to zero.
  EXPECT_EQ(PollPlotClick(*shell, position), kPlotNothing);
  EXPECT_TRUE(CEqual(position, ComplexZero<Real>()));
}

}  // namespace
}  // namespace gyro
