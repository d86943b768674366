// What the line, segment, circle and ray groups do alike: the kind check that says what is
// missing, and Esc during their picks.
#include "group_run_fixture.h"
#include "operations/operation_group_loop.h"

namespace gyro {
namespace {

// Drives the construction groups with scripted pointer moves and keys, then reads back the
// messages shown and the objects made. MakeFigure comes first in each run, because the places to
// click are worked out from the figure as it stands. The script text is then put together and
// played by Run. Two tests walk a table of cases, and the last repeats one click at shifted times.
class ConstructionGroupsTest : public GroupRunTest {
 protected:
  // The kinds are not steps of one scale: kPointsAndLine has no ideal point, and kIdealPointOnly
  // has no ordinary point. This lets a case leave out exactly the kind of object an item needs.
  enum FigureKind { kEmpty, kIdealPointOnly, kPointOnly, kPointsAndLine, kFull };
  // Points A, B and C, an ideal point i, the line AB and the segment BC, as far as asked.
  struct Figure {
    // A pointer stays null when the kind asked for leaves that object out, so a case may use just
    // the members its kind fills.
    PointObject *a = nullptr, *b = nullptr, *c = nullptr;
    IdealPointObject* i = nullptr;
    LineObject* ab = nullptr;
    LineSegObject* bc = nullptr;
  };
  // Builds in stages and returns as soon as the kind is complete. For kPointsAndLine, the ideal
  // point is skipped, A, B and AB are made, and the return comes before C and BC.
  Figure MakeFigure(FigureKind kind) {
    NewFigure();
    Figure f;
    if (kind == kIdealPointOnly || kind == kFull) f.i = PlottedIdeal(200, "i");
    if (kind == kIdealPointOnly || kind == kEmpty) return f;
    f.a = Plotted(Z(-0.5, 0.2), "A");
    if (kind == kPointOnly) return f;
    f.b = Plotted(Z(0.1, 0.5), "B");
    f.ab = LineOf(Definition::TwoPoints, {f.a, f.b});
    if (kind == kPointsAndLine) return f;
    f.c = Plotted(Z(0.3, -0.4), "C");
    // B ends the segment and also defines AB, so the full figure has a line and a segment sharing
    // a point.
    f.bc = Segment(f.b, f.c);
    return f;
  }
};

// Chooses an item whose needed kind is absent, then presses the button at a blank spot, to see
// whether the item still waits or has already given up.
TEST_F(ConstructionGroupsTest, TooFewObjectsAreNamedAndTheItemWaitsOrIsCancelled) {
  struct Case {
    int group, item;
    FigureKind figure;
    const char* message;
    bool cancelled;  // at once, with no object to pick
  };
  const char* const kPoints = "At least 1 POINT(s) must be plotted.";
  const char* const kEitherPoint = "At least 1 POINT or IDEAL POINT(s) must be plotted.";
  const char* const kLines = "At least 1 LINE(s) must be plotted.";
  const char* const kSegments = "At least 1 LINESEG(s) must be plotted.";
  // Each figure has objects, where possible, that do not satisfy the item. Item 3 of the lines
  // group gets points and a line but no segment, so the message must name LINESEG. The
  // either-point cases need kEmpty, since a lone ideal point would satisfy them.
  const Case cases[] = {
      {kSegmentsGroup, 1, kIdealPointOnly, kPoints, false},
      {kLinesGroup, 1, kEmpty, kEitherPoint, false},
      {kLinesGroup, 2, kPointOnly, kLines, false},
      {kLinesGroup, 3, kPointsAndLine, kSegments, false},
      {kLinesGroup, 4, kPointOnly, kLines, false},
      {kLinesGroup, 5, kPointOnly, kLines, false},
      {kLinesGroup, 6, kPointsAndLine, kSegments, false},
      {kLinesGroup, 7, kEmpty, kEitherPoint, false},
      {kCirclesGroup, 1, kIdealPointOnly, kPoints, true},
      {kCirclesGroup, 2, kIdealPointOnly, kPoints, true},
      {kCirclesGroup, 3, kIdealPointOnly, kPoints, false},
      {kRaysGroup, 1, kPointOnly, "At least 1 IDEAL POINT(s) must be plotted.", false},
      {kRaysGroup, 2, kIdealPointOnly, kPoints, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.group) + " " + std::to_string(c.item));
    checksExpected = checksRun = 0;
    MakeFigure(c.figure);
    // Taken after the figure is built, so that MadeSince reports what the run adds and not the
    // figure itself.
    const std::size_t figureSize = Objects().size();
    backend->Append(Open(c.group) + Choose(c.group, c.item) + "move " + BlankSpot() +
                    "\nwait 20\ndown left\nup left\nwait 20\n");
    // Looks at the messages before the script leaves the group, since leaving may change what was
    // shown last.
    Then([&] {
      if (c.cancelled) {
        // A cancelled item shows two messages in this order; for a waiting item the complaint must
        // still be the latest one after the press.
        EXPECT_EQ(MessagesFrom(c.message, 2),
                  (std::vector<std::string>{c.message, kBackToOperationsMessage}));
      } else {
        EXPECT_EQ(LastMessage(), c.message);
      }
    });
    Run(Leave(c.group));
    EXPECT_TRUE(MadeSince(figureSize).empty());
    // Called by hand to end each case within one test body. GoogleTest calls it again after the
    // body, so it has to bear repeated calls.
    TearDown();
  }
}

TEST_F(ConstructionGroupsTest, EscDuringTheSecondPickStartsAgainAndDuringTheFirstCancels) {
  using Picks = std::vector<ConstructionObject*> (*)(const Figure&);
  struct Case {
    int group, item;
    // A plain function pointer, so the lambdas in the table cannot capture. They receive the
    // figure as an argument because it is made anew for each case.
    Picks picks;  // the objects the item would take: one or two
    const char* firstPrompt;
    const char* secondPrompt;  // none for a single pick
  };
  const Case cases[] = {
      {kSegmentsGroup, 1,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.a, f.b};
       },
       "Select first point with mouse.", "Select second point."},
      {kLinesGroup, 1,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.i, f.a};
       },
       "Select first point or ideal point with mouse.", "Select second point or ideal point."},
      {kLinesGroup, 3, [](const Figure& f) { return std::vector<ConstructionObject*>{f.bc}; },
       "Select line segment with the mouse.", nullptr},
      {kLinesGroup, 4,
       [](const Figure& f) {
         // The figure has a single line, so AB stands for both picks.
         return std::vector<ConstructionObject*>{f.ab, f.ab};
       },
       "Select first line with mouse.", "Select second line."},
      {kLinesGroup, 6,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.c, f.bc};
       },
       "Select point or ideal point with mouse.", "Select line segment."},
      {kLinesGroup, 7,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.i, f.ab};
       },
       "Select point or ideal point with mouse.", "Select line."},
      {kCirclesGroup, 1, [](const Figure& f) { return std::vector<ConstructionObject*>{f.a}; },
       "Select center.", nullptr},
      {kCirclesGroup, 2, [](const Figure& f) { return std::vector<ConstructionObject*>{f.a}; },
       "Select center with mouse.", nullptr},
      {kCirclesGroup, 3,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.a, f.b};
       },
       "Select first point with mouse.", "Select second point."},
      {kRaysGroup, 1,
       [](const Figure& f) {
         return std::vector<ConstructionObject*>{f.a, f.i};
       },
       "Select point with mouse.", "Select ideal point."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.group) + " " + std::to_string(c.item));
    checksExpected = checksRun = 0;
    const Figure f = MakeFigure(kFull);
    const std::size_t figureSize = Objects().size();
    const std::vector<ConstructionObject*> picks = c.picks(f);
    std::string allPicks;
    // The clicks are prepared before the run and used again after the item is cancelled.
    for (ConstructionObject* pick : picks) allPicks += ClickOn(pick);
    std::string script = Open(c.group) + Choose(c.group, c.item) + "move " + BlankSpot() + "\n";
    // For two picks the sequence is first prompt, second prompt, first prompt, back to operations:
    // four messages. For a single pick it is the first prompt and back to operations: two.
    std::vector<std::string> expected = {c.firstPrompt};
    if (c.secondPrompt != nullptr) {
      // Esc at the second prompt drops the first pick too: the first prompt comes back.
      script += ClickOn(picks[0]) + "wait 20\nkey Esc\nwait 20\n";
      expected.insert(expected.end(), {c.secondPrompt, c.firstPrompt});
    }
    expected.push_back(kBackToOperationsMessage);
    // With no item active, the same picks make nothing.
    Run(script + "wait 20\nkey Esc\nwait 20\n" + allPicks + "wait 20\n" + Leave(c.group));
    EXPECT_EQ(MessagesFrom(c.firstPrompt, expected.size()), expected);
    // Covers both the interrupted picks and the repeated clicks after the cancel; either would
    // leave an extra object if a pick had survived Esc.
    EXPECT_TRUE(MadeSince(figureSize).empty());
  }
}

TEST_F(ConstructionGroupsTest, AClickOnExitWhileTheFirstItemAwaitsAPickLeavesTheGroup) {
  // This figure just serves to find the blank spot; each run below builds its own copy.
  MakeFigure(kFull);
  const std::string blank = BlankSpot();  // the same in every copy of the figure
  for (int group : {kLinesGroup, kSegmentsGroup, kCirclesGroup, kRaysGroup}) {
    // Pressed at every moment of a pass of the group loop.
    for (int offset = 0; offset < 60; ++offset) {
      SCOPED_TRACE(std::to_string(group) + " " + std::to_string(offset));
      MakeFigure(kFull);
      // No item is chosen by the script. The wait before the press runs from 1 to 60, which shifts
      // the click one step at a time for each of the four groups, 240 runs in total.
      Run(Open(group) + "move " + blank + "\nwait 20\nmove " + AtItem(group, 10) + "\nwait " +
          std::to_string(offset + 1) + "\ndown left\nup left\nwait 20\n");
      EXPECT_EQ(shell->ActiveGroup, 0);
    }
  }
}

}  // namespace
}  // namespace gyro
