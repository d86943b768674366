/*
 * Feeds argument lists to ParseCommandLine and checks the CommandLine it returns, then checks the
 * usage and help texts. A bad command line comes back as the Mistake action with a problem text,
 * so the tests compare that text as well. The cases are table rows run through a loop, and the
 * failure messages carry the arguments or the problem to tell the rows apart.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace gyro {
namespace {

// One command line and what it must parse to. The rows fill the fields by position, so the order
// here matters.
struct Accepted {
  std::vector<std::string> arguments;
  CommandAction action;
  bool showTitlePage;
  std::string drawing;
  std::string exportPath;
  PictureFormat format;
  int scale;
};

TEST(CommandLine, ReadsEveryAcceptedForm) {
  // Without options the format is PNG and the scale 2. After "--" a leading dash no longer marks
  // an option, and a lone "-" is a drawing's name. The extension picks the format whatever its
  // case, as out.PNG shows. --version wins over the unknown option that follows it.
  const std::vector<Accepted> cases = {
      {{}, CommandAction::Run, true, "", "", PictureFormat::Png, 2},
      {{"fig.gyr"}, CommandAction::Run, true, "fig.gyr", "", PictureFormat::Png, 2},
      {{"fig.gyr", "--no-title"}, CommandAction::Run, false, "fig.gyr", "", PictureFormat::Png, 2},
      {{"--", "-odd.gyr"}, CommandAction::Run, true, "-odd.gyr", "", PictureFormat::Png, 2},
      {{"-"}, CommandAction::Run, true, "-", "", PictureFormat::Png, 2},
      {{"--export", "out.PNG", "fig.gyr"}, CommandAction::Export, true, "fig.gyr", "out.PNG",
       PictureFormat::Png, 2},
      {{"fig.gyr", "--export=out.svg", "--scale", "8"}, CommandAction::Export, true, "fig.gyr",
       "out.svg", PictureFormat::Svg, 8},
      {{"--scale=1", "--export", "a.png", "fig.gyr"}, CommandAction::Export, true, "fig.gyr",
       "a.png", PictureFormat::Png, 1},
      {{"--version", "--bogus"}, CommandAction::Version, true, "", "", PictureFormat::Png, 2},
      {{"fig.gyr", "--help"}, CommandAction::Help, true, "fig.gyr", "", PictureFormat::Png, 2},
      {{"-h"}, CommandAction::Help, true, "", "", PictureFormat::Png, 2},
  };
  for (const Accepted& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    std::string shown;
    for (const auto& a : c.arguments) shown += a + " ";
    SCOPED_TRACE(shown);
    EXPECT_EQ(line.action, c.action) << line.problem;
    // Help and version rows are held to the action alone; the remaining fields of such a row are
    // not compared.
    if (c.action == CommandAction::Help || c.action == CommandAction::Version) continue;
    EXPECT_EQ(line.showTitlePage, c.showTitlePage);
    EXPECT_EQ(line.drawing, c.drawing);
    EXPECT_EQ(line.exportPath, c.exportPath);
    EXPECT_EQ(line.format, c.format);
    EXPECT_EQ(line.scale, c.scale);
  }
}

TEST(CommandLine, NamesWhatIsWrong) {
  // An unknown option is reported even when --help follows it, as with -x. The scales 0 and 9 lie
  // just outside the range 1 to 8, 2x must fail as a whole rather than read as 2, and .png is an
  // extension with no name before it.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x", "--help"}, "unknown option -x"},
      {{"a.gyr", "b.gyr"}, "only one drawing can be named"},
      {{"--export"}, "--export needs a value"},
      {{"--export", "out.jpg", "a.gyr"}, "--export writes a .png or an .svg file, not out.jpg"},
      {{"--export", ".png", "a.gyr"}, "--export writes a .png or an .svg file, not .png"},
      {{"--export", "out.png"}, "--export needs the DRAWING to export"},
      {{"--export", "out.png", "--scale", "9", "a.gyr"},
       "--scale takes a whole number from 1 to 8, not 9"},
      {{"--export", "out.png", "--scale", "0", "a.gyr"},
       "--scale takes a whole number from 1 to 8, not 0"},
      {{"--export", "out.png", "--scale=2x", "a.gyr"},
       "--scale takes a whole number from 1 to 8, not 2x"},
      {{"--scale", "2", "a.gyr"}, "--scale is for --export"},
      {{"--no-title=yes"}, "--no-title takes no value"},
  };
  for (const auto& [arguments, problem] : cases) {
    const CommandLine line = ParseCommandLine(arguments);
    EXPECT_EQ(line.action, CommandAction::Mistake) << problem;
    EXPECT_EQ(line.problem, problem);
  }
}

TEST(CommandLine, TheUsageIsTheHelpsFirstLines) {
  const std::string usage = UsageText("gyrograph-x87");
  // rfind with position 0 can match only at the start, so a result of 0 means that the text begins
  // with this line.
  EXPECT_EQ(usage.rfind("usage: gyrograph-x87 [--no-title] [DRAWING]\n", 0), 0u);
  EXPECT_EQ(HelpText("gyrograph-x87").rfind(usage, 0), 0u);
  EXPECT_NE(HelpText("gyrograph").find("--scale N"), std::string::npos);
}

TEST(CommandLine, ChoosesAThemeForTheWindowOrTheExport) {
  // nullopt stands for no --theme given, which is distinct from asking for the classic theme.
  // "Print" shows that the case of a name does not matter.
  const std::vector<std::pair<std::vector<std::string>, std::optional<Theme>>> cases = {
      {{"fig.gyr"}, std::nullopt},
      {{"--theme", "classic"}, Theme::Classic},
      {{"--theme=contrast", "fig.gyr"}, Theme::Contrast},
      {{"--export", "a.svg", "fig.gyr", "--theme", "Print"}, Theme::Print},
  };
  for (const auto& [arguments, theme] : cases) {
    const CommandLine line = ParseCommandLine(arguments);
    EXPECT_NE(line.action, CommandAction::Mistake) << line.problem;
    EXPECT_EQ(line.theme, theme) << arguments.front();
  }
  // An unknown name, an empty value and a missing value.
  const std::vector<std::vector<std::string>> mistakes = {{"--theme", "dark"}, {"--theme="},
                                                         {"--theme"}};
  for (const std::vector<std::string>& wrong : mistakes) {
    const CommandLine line = ParseCommandLine(wrong);
    EXPECT_EQ(line.action, CommandAction::Mistake) << wrong.front();
    // Only the start is compared; the blank after the option makes sure that its whole name is
    // there.
    EXPECT_EQ(line.problem.rfind("--theme ", 0), 0u) << line.problem;
  }
  EXPECT_NE(HelpText("gyrograph").find("--theme THEME"), std::string::npos);
}

}  // namespace
}  // namespace gyro
