// The program's start and end: the title page, the mouse check, the failure paths and the
// exit pages, driven from the program entry.
#include "program_run.h"

namespace gyro {
namespace {

using StartUpTest = ProgramTest;

TEST_F(StartUpTest, AKeyDuringTheWipeStopsItAndStaysPending) {
  Prepare("wait 50\nhold 20\ndown left\nup left");
  // The wipe runs from the rim of the ellipse inwards, one ring a poll.
  Check([this] {
    EXPECT_TRUE(TitleShown());
    EXPECT_EQ(Pixel(319, 60), kBlack);
    EXPECT_EQ(Pixel(600, 150), kDarkgray);
  });
  Then("key q");
  // Twenty polls after the key, a wipe that went on would still show the title.
  Check([this] { EXPECT_TRUE(WorkingScreenShown()); });
  Then("hold 200\nwait 200");
  Check([this] { EXPECT_EQ(LastMessage(), "Do you REALLY want to quit Gyrograph?"); });
  EXPECT_EQ(Run(), 0);
}

TEST_F(StartUpTest, AButtonHeldWhenThePageAppearsMustBeReleasedAndPressedAgain) {
  Prepare("down left");
  Check([this] { EXPECT_TRUE(TitleShown()); });
  Then("up left");
  Check([this] { EXPECT_TRUE(TitleShown()); });
  Then("down left\nup left\nwait 300");
  Check([this] { EXPECT_TRUE(WorkingScreenShown()); });
  EXPECT_EQ(Run(), 0);
}

TEST_F(StartUpTest, KeysTypedBeforeThePageAppearsDoNotEndIt) {
  Prepare("type x\nwait 300");
  Check([this] { EXPECT_TRUE(TitleShown()); });
  Then("key x\nwait 300");
  Check([this] { EXPECT_TRUE(WorkingScreenShown()); });
  EXPECT_EQ(Run(), 0);
}

TEST_F(StartUpTest, WithoutAMouseTheProgramSaysSoAndShowsBothExitPages) {
  Prepare("wait 10\nkey Space\nwait 300", /*mouseAttached=*/false);
  Check([this] {
    // "No mouse found. Program aborted.", whole: its end is not cut off at the right edge.
    EXPECT_GT(CountColour(10, 10, 300, 80, kWhite), 0);
    EXPECT_EQ(CountColour(620, 0, 639, 479, kWhite), 0);
    EXPECT_EQ(CountColour(0, 90, 639, 479, kWhite), 0);
    EXPECT_EQ(CountColour(0, 0, 639, 479, kDarkgray), 0);  // the title is gone
  });
  Then("key Space\nwait 50");
  Check([this] { EXPECT_TRUE(ThanksPageShown()); });
  Then("key Space\nwait 50");
  Check([this] { EXPECT_TRUE(NoticePageShown()); });
  Then("key Space");
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(backend->PointerShown());
  // No menus are built without a mouse, so the end is all there is to trace.
  EXPECT_EQ(trace.lines, std::vector<std::string>{"exit 0"});
}

TEST_F(StartUpTest, StartFailuresAreReportedOnTheTextScreen) {
  struct Case {
    const char* name;
    bool screenAvailable;
    Font missingFont;  // Font::Small.. or none when the value is 0
    std::string firstLine;
    int exitCode;
  };
  const Case cases[] = {
      {"no screen", false, Font{}, "Graphics error: ", 1},
      {"no Triplex", true, Font::Triplex, "Triplex: ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FontSet fonts = EmbeddedFonts();
    if (static_cast<int>(c.missingFont) != 0) fonts.fonts[static_cast<int>(c.missingFont)] = {};
    ScriptedBackend failing("wait 1");
    if (!c.screenAvailable) failing.MakeScreenUnavailable("no display to open");
    std::ostringstream text;
    Platform failingPlatform(failing, text, fonts);
    RecordingTrace failingTrace;
    failingPlatform.trace = &failingTrace;

    EXPECT_EQ(RunGyrographProgram(failingPlatform), c.exitCode);
    std::istringstream lines(text.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first.rfind(c.firstLine, 0), 0u) << first;
    EXPECT_GT(first.size(), c.firstLine.size()) << "the reason follows";
    if (!c.screenAvailable) {
      EXPECT_NE(first.find("no display to open"), std::string::npos);
      EXPECT_EQ(second, "Program terminated.");
    }
    EXPECT_EQ(failingPlatform.framebuffer.version(), 0u) << "nothing is drawn";
    EXPECT_EQ(failingTrace.lines, std::vector<std::string>{"exit " + std::to_string(c.exitCode)});
  }
}

}  // namespace
}  // namespace gyro
