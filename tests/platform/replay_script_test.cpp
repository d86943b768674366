/*
 * Checks how replay script text becomes steps, which codes the key names give, and how a script is
 * loaded from disk. Good lines are compared through a compact text form of their steps, so that
 * one table row holds a command and all it must give; bad lines are compared by line number and
 * exact message. The loader test writes its own file, broken and then correct, and deletes it to
 * get a path that cannot be read.
 */
#include "platform/replay_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace gyro {
namespace {

using Codes = std::vector<std::uint8_t>;

// A step written compactly, so that tables can say what a line must give.
std::string Describe(const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::Move: return "move " + std::to_string(step.x) + " " + std::to_string(step.y);
    case StepKind::ButtonDown: return "down " + std::to_string(step.button);
    case StepKind::ButtonUp: return "up " + std::to_string(step.button);
    // Codes are printed in decimal, so F10, the pair 0 and 0x44, reads "keys 0 68".
    case StepKind::Keys: {
      std::string text = "keys";
      for (std::uint8_t code : step.keys) text += " " + std::to_string(code);
      return text;
    }
    case StepKind::Hold: return "hold " + std::to_string(step.count);
    case StepKind::Wait: return "wait " + std::to_string(step.count);
    // The brackets make a blank left at either end of the file name visible in a failed
    // comparison.
    case StepKind::Shot: return "shot [" + step.file + "]";
    case StepKind::Check: return "check";
  }
  return "?";
}

// Parses text that must be valid and describes its steps. A parse error fails the test but does
// not end it, so the remaining rows of a table still run.
std::vector<std::string> Steps(const std::string& text) {
  ReplayScript script;
  auto error = ParseReplayScript(text, script);
  EXPECT_FALSE(error) << text << ": " << (error ? error->message : "");
  std::vector<std::string> described;
  for (const ScriptStep& step : script.steps) described.push_back(Describe(step));
  return described;
}

TEST(ReplayScriptTest, CommandsGiveTheirSteps) {
  struct Case {
    std::string line;
    std::vector<std::string> steps;
  };
  // Only click gives several steps here, and their order matters; type gives a single step with
  // one code per character. Blank lines and comments give no step at all.
  const std::vector<Case> cases = {
      {"move 10 20", {"move 10 20"}},
      {"move -5 900", {"move -5 900"}},  // the driver's travel limits apply when read
      {"  move\t1   2  ", {"move 1 2"}},
      {"down left", {"down 0"}},
      {"down middle", {"down 1"}},
      {"up right", {"up 2"}},
      {"up RIGHT", {"up 2"}},
      {"click 300 200", {"move 300 200", "down 0", "up 0"}},
      {"key a", {"keys 97"}},
      {"key Q", {"keys 81"}},
      {"key #", {"keys 35"}},
      {"key Enter", {"keys 13"}},
      {"key esc", {"keys 27"}},
      {"key F10", {"keys 0 68"}},
      {"type ab c", {"keys 97 98 32 99"}},
      {"type  x ", {"keys 32 120 32"}},  // everything after the one blank, as written
      {"hold 7", {"hold 7"}},
      {"wait 0", {"wait 0"}},
      {"wait 1500", {"wait 1500"}},
      {"shot out.png", {"shot [out.png]"}},
      {"shot my shot.png  ", {"shot [my shot.png]"}},
      {"", {}},
      {"   ", {}},
      {"# move 1 2", {}},
      {"  # indented comment", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Steps(c.line), c.steps) << "line: " << c.line;
}

TEST(ReplayScriptTest, BadLinesAreReportedWithTheirNumber) {
  struct Case {
    std::string text;
    int line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"jump 1 2", 1, "unknown command \"jump\""},
      {"wait 5\n\n# c\nmove 1", 4, "move needs X and Y"},
      {"move 1 2 3", 1, "unexpected \"3\" at the end of the line"},
      {"move x 2", 1, "\"x\" is not a whole number"},
      {"move 1.5 2", 1, "\"1.5\" is not a whole number"},
      {"move 1 99999999999", 1, "\"99999999999\" is too large"},
      {"click 5", 1, "click needs X and Y"},
      {"down", 1, "down needs a button (left, middle or right)"},
      {"up lft", 1, "unknown button \"lft\" (left, middle or right)"},
      {"key", 1, "key needs a key"},
      {"key Foo", 1, "unknown key \"Foo\""},
      {"key F13", 1, "unknown key \"F13\""},
      {"key a b", 1, "unexpected \"b\" at the end of the line"},
      {"type", 1, "type needs a text after one blank"},
      {"type ", 1, "type needs a text after one blank"},
      {"hold 0", 1, "hold needs a number of polls of at least 1"},
      {"hold", 1, "hold needs a number of polls"},
      {"wait -1", 1, "wait needs a number of polls of at least 0"},
      {"wait 3\r\nwait three\r\n", 2, "\"three\" is not a whole number"},
      {"shot", 1, "shot needs a file name"},
      {"move 1 2\nmove 3 4\nwhat", 3, "unknown command \"what\""},
  };
  for (const Case& c : cases) {
    ReplayScript script;
    auto error = ParseReplayScript(c.text, script);
    // The test must end here when there is no error, since the next lines read through it.
    ASSERT_TRUE(error) << c.text;
    EXPECT_EQ(error->line, c.line) << c.text;
    EXPECT_EQ(error->message, c.message) << c.text;
  }
}

TEST(ReplayScriptTest, StepsRememberTheirLine) {
  ReplayScript script;
  ASSERT_FALSE(ParseReplayScript("# start\r\nwait 10\r\n\r\nclick 1 2\r\n", script));
  ASSERT_EQ(script.steps.size(), 4u);
  EXPECT_EQ(script.steps[0].line, 2);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(script.steps[i].line, 4);
}

TEST(ReplayScriptTest, KeyNamesGiveCharactersOrZeroAndScanCode) {
  struct Case {
    const char* name;
    Codes codes;
  };
  // F11 (0x85) does not follow on from F10 (0x44), so the scan codes of the function keys are not
  // one run.
  const std::vector<Case> cases = {
      {"Enter", {13}},   {"Esc", {27}},        {"Backspace", {8}},   {"Tab", {9}},
      {"Space", {32}},   {"F1", {0, 0x3B}},    {"F5", {0, 0x3F}},    {"F10", {0, 0x44}},
      {"F11", {0, 0x85}}, {"F12", {0, 0x86}},  {"Up", {0, 0x48}},    {"Down", {0, 0x50}},
      {"Left", {0, 0x4B}}, {"Right", {0, 0x4D}}, {"Home", {0, 0x47}}, {"End", {0, 0x4F}},
      {"PgUp", {0, 0x49}}, {"PgDn", {0, 0x51}}, {"Ins", {0, 0x52}},  {"Del", {0, 0x53}},
      {"pgdn", {0, 0x51}}, {"z", {'z'}},       {"7", {'7'}},
  };
  for (const Case& c : cases) {
    auto codes = KeyCodes(c.name);
    ASSERT_TRUE(codes) << c.name;
    EXPECT_EQ(*codes, c.codes) << c.name;
  }
  EXPECT_FALSE(KeyCodes("Return"));
  EXPECT_FALSE(KeyCodes(""));
}

// The chords give their control characters; Ctrl+Shift+Z is told from Ctrl+Z by giving
// Ctrl+Y's, the command it shares.
TEST(ReplayScriptTest, UndoAndRedoChordsGiveControlCharacters) {
  // Z is the 26th letter and Y the 25th, hence the codes 26 and 25.
  const std::vector<std::pair<const char*, Codes>> cases = {
      {"Ctrl+Z", {26}}, {"Ctrl+Y", {25}}, {"Ctrl+Shift+Z", {25}}, {"ctrl+z", {26}}};
  for (const auto& [name, codes] : cases) {
    ASSERT_TRUE(KeyCodes(name)) << name;
    EXPECT_EQ(*KeyCodes(name), codes) << name;
  }
  EXPECT_FALSE(KeyCodes("Ctrl+X"));
  EXPECT_FALSE(KeyCodes("Ctrl+Shift+Y"));
  ReplayScript script;
  EXPECT_FALSE(ParseReplayScript("key Ctrl+Shift+Z\n", script));
  ASSERT_EQ(script.steps.size(), 1u);
  EXPECT_EQ(script.steps[0].keys, Codes{25});
}

TEST(ReplayScriptTest, LoadNamesTheFileAndTheLine) {
  const std::string path = testing::TempDir() + "replay_script_test.txt";
  {
    // Binary mode keeps each \n a single byte on every platform. The end of the block closes the
    // stream, so the text is written out before it is loaded.
    std::ofstream out(path, std::ios::binary);
    out << "wait 10\nclick 1 2\nmove 3\n";
  }
  ReplayScript script;
  auto error = LoadReplayScript(path, script);
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, path + ":3: move needs X and Y");

  {
    // Opening the file again empties it, so nothing of the broken script remains.
    std::ofstream out(path, std::ios::binary);
    out << "wait 10\nkey Enter\n";
  }
  ReplayScript good;
  EXPECT_FALSE(LoadReplayScript(path, good));
  EXPECT_EQ(good.steps.size(), 2u);
  std::remove(path.c_str());

  ReplayScript missing;
  auto unreadable = LoadReplayScript(path, missing);
  ASSERT_TRUE(unreadable);
  EXPECT_EQ(*unreadable, "cannot read the script " + path);
  // Some systems let a directory be opened and fail only when it is read, so it is tried apart
  // from the missing file.
  auto directory = LoadReplayScript(testing::TempDir(), missing);
  ASSERT_TRUE(directory);
  EXPECT_EQ(*directory, "cannot read the script " + testing::TempDir());
}

}  // namespace
}  // namespace gyro
