// The DELETING OPTIONS group driven from the program entry on figures made through the menus.
#include "figure_run.h"

namespace gyro {
namespace {

constexpr const char* kPointPrompt = "Select point to be destroyed with mouse";

class DeleteRunTest : public FigureRunTest {
 protected:
  // The figure's names, newest first.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const ConstructionObject* object : Objects()) names.push_back(object->GetName());
    return names;
  }
  // The text that line 10 of the information panel shows last.
  std::string PanelDistance() const {
    // Searched from the end, so the latest text wins. The prefix is 9 characters long, so "panel
    // 10 No Distance" gives "No Distance".
    for (auto line = trace.lines.rbegin(); line != trace.lines.rend(); ++line) {
      if (line->rfind("panel 10 ", 0) == 0) return line->substr(9);
    }
    return "";
  }
  bool MainMenuShown() const {
    return programShell->ActiveGroup == 0 && FillOf(kMainMenu, 0) == kGreen &&
           LastMessage() == kBackToOperationsMessage;
  }
};

TEST_F(DeleteRunTest, APointDeletedAtTheCentreGivesTheCentreMarkerBack) {
  PrepareWorkingScreen();
  // 234 250 is the pixel of the world origin, so the point covers the centre marker. The pointer
  // then moves to about 1.11 from the centre, off the disk, before pixels are read.
  Then(Open(kPoints) + Click("234 250") + Leave() + "move 400 440\nwait 50\n");
  Check([&] {
    EXPECT_TRUE(MarkerWhole(0, PaletteIndex(Colour::Yellow))) << "the point lies over the marker";
  });
  Then(Open(kDeleteObjects) + Choose(kDeleteObjects, 1) + Click("234 250") +
       "move 400 440\nwait 50\n");
  Check([&] {
    EXPECT_TRUE(Objects().empty());
    // Blacking out the point's pixels would not be enough: the marker under it has to be drawn
    // again in white.
    EXPECT_TRUE(MarkerWhole(0, kWhite));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(DeleteRunTest, AMidpointGoesBeforeItsParentAndTheFreedNamesAreGivenAgain) {
  const std::string a = "300 180", b = "180 320";
  const Complex midpoint = Along(WorldOf(300, 180), WorldOf(180, 320), 0.5);
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click(a) + Click(b) + Choose(kPoints, 3) + Click(a) + Click(b) + Leave() +
       Open(kDeleteObjects) + Choose(kDeleteObjects, 1));
  // Lives outside the checks because one stores the time slept so far and the next subtracts it,
  // leaving only the pause of the refusal.
  std::int64_t slept = 0;
  Check([&] {
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(LastMessage(), kPointPrompt);
    slept = backend->SleptMilliseconds();
  });
  // The midpoint c still has a as its parent, so a must be refused. The prompt returns afterwards
  // and the item stays active, which is why the later clicks need no new Choose.
  Then(Click(a));
  Check([&] {
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(LastMessages(2),
              (std::vector<std::string>{"This point has children. Pick another.", kPointPrompt}));
    EXPECT_EQ(backend->SleptMilliseconds() - slept, 1000) << "the refusal stays a second";
  });
  Then(Click(At(midpoint)));
  Check([&] {
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Pixel(XOf(midpoint), YOf(midpoint)), kBlack) << "gone from the screen";
  });
  // The same click that was refused now succeeds, because c was the only child of a.
  Then(Click(a));
  Check([&] {
    EXPECT_EQ(Names(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Pixel(300, 180), kBlack);
    EXPECT_EQ(Pixel(180, 320), PaletteIndex(Colour::Yellow)) << "b is still drawn";
  });
  Then(Leave() + Open(kPoints) + Click("250 300") + Click("200 200"));
  // Newest first: the point at 250 300 took a, the lowest free name, and the one at 200 200 took
  // c, since b was still in use.
  Check([&] { EXPECT_EQ(Names(), (std::vector<std::string>{"c", "a", "b"})); });
  EXPECT_EQ(Run(), 0);
}

// The panel measures a to b first, so that its "No Distance" is news.
TEST_F(DeleteRunTest, ALineLeavesThePoolAloneAndTheEntireScreenGoesOnlyAfterY) {
  const std::string a = "180 300", b = "320 200";
  const Complex middle = Along(WorldOf(180, 300), WorldOf(320, 200), 0.5);
  PrepareWorkingScreen();
  // Points and lines take clicks as soon as their group is opened, without a Choose. The closing
  // moves visit a and then b, which gives the panel two points to measure between.
  Then(Open(kPoints) + Click(a) + Click(b) + Leave() + Open(kLines) + Click(a) + Click(b) +
       Leave() + "move " + a + "\nwait 50\nmove " + b + "\nwait 50\n");
  NamePool pool;
  PlaceMap kept;
  Check([&] {
    EXPECT_EQ(Names(), (std::vector<std::string>{"ab", "b", "a"}));
    // Only the start of the text is compared, so the measured number itself is not tested here.
    EXPECT_EQ(PanelDistance().rfind("Distance between a and b: ", 0), 0u);
    // A copy, to be compared after the line is gone. The line's name ab is put together from its
    // points' names, so deleting it must not free a or b.
    pool = programShell->namePool;
  });
  // The middle of the segment lies well away from both points, so the click can only mean the
  // line.
  Then(Open(kDeleteObjects) + Choose(kDeleteObjects, 3) + Click(At(middle)));
  Check([&] {
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(programShell->namePool.used, pool.used);
    EXPECT_EQ(Pixel(XOf(middle), YOf(middle)), kBlack) << "gone from the screen";
    kept = Places();
  });
  // Either answer leads back to the main menu, so no Leave follows, and the deleting group has to
  // be opened again before the second try.
  Then(Choose(kDeleteObjects, 7) + "key N\nwait 100\n");
  Check([&] {
    EXPECT_TRUE(MainMenuShown());
    EXPECT_EQ(Places(), kept);
  });
  Then(Open(kDeleteObjects) + Choose(kDeleteObjects, 7) + "key Y\nwait 100\n");
  Check([&] {
    EXPECT_TRUE(MainMenuShown());
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(PanelDistance(), "No Distance");
    // InDisk skips the origin's marker and the rim, so both counts can reach zero although those
    // stay drawn.
    EXPECT_EQ(InDisk(PaletteIndex(Colour::Yellow)) + InDisk(kWhite), 0) << "the disk is empty";
  });
  Then(Open(kPoints) + Click("250 300"));
  // The name a is handed out again, which shows that clearing the screen also frees the names of
  // the points.
  Check([&] { EXPECT_EQ(Names(), (std::vector<std::string>{"a"})); });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace gyro
