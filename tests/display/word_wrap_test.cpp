#include "display/word_wrap.h"

#include <string>
#include <vector>

#include "display_fixture.h"

namespace gyro {
namespace {

class WordWrapTest : public DisplayTest {
 protected:
  int Width(const std::string& s) { return platform.graphics.TextWidth(s); }
};

TEST_F(WordWrapTest, LinesAreCutAtBlanksOrInsideTooWideWords) {
  const int m = Width("m");
  const int blank = Width(" ");
  ASSERT_GT(m, blank);  // the widths below rely on it
  ASSERT_GT(blank, 0);
  struct Case {
    const char* what;
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"fits", "mmm mmm", 20 * m, {"mmm mmm"}},
      // The character that reaches the width is still taken; the cut goes back to the blank,
      // which ends the line and begins the next.
      {"cut at blanks", "mmm mmm mmm", 4 * m + blank, {"mmm ", " mmm ", " mmm"}},
      {"blank right after a full line", "mmmm mmm", 4 * m, {"mmmm ", " mmm"}},
      {"word wider than the box", "mmmmmmmmmm", 3 * m, {"mmm", "mmm", "mmm", "m"}},
      // After the continuation blank no other blank is left to cut at.
      {"long word after a blank", "mm mmmmmmmm", 3 * m, {"mm ", " mmm", "mmm", "mm"}},
      {"no width", "ab", 0, {"a", "b"}},
      {"empty", "", 100, {}},
  };
  const int lineHeight = platform.graphics.TextHeight("O");
  for (const Case& c : cases) {
    const WrappedText wrapped = WrapText(platform.graphics, c.text, c.width);
    EXPECT_EQ(wrapped.lines, c.lines) << c.what;
    EXPECT_EQ(wrapped.height, 2 + static_cast<int>(c.lines.size()) * (lineHeight + 2)) << c.what;
  }
}

TEST_F(WordWrapTest, MessageWrapsIntoLinesThatKeepEveryWord) {
  const std::string text =
      "Select the first point with the mouse, then the second one, and the third one after "
      "that, or press Esc to cancel this operation and choose another one from the menu.";
  const int width = 150;
  const WrappedText wrapped = WrapText(platform.graphics, text, width);
  ASSERT_GE(wrapped.lines.size(), 3u);
  std::string joined = wrapped.lines.front();
  for (std::size_t i = 1; i < wrapped.lines.size(); ++i) {
    const std::string& previous = wrapped.lines[i - 1];
    const std::string& line = wrapped.lines[i];
    EXPECT_EQ(previous.back(), ' ') << i;
    EXPECT_EQ(line.front(), ' ') << i;
    joined += line.substr(1);
    // A line may pass the width by its last character only.
    EXPECT_LT(Width(previous.substr(0, previous.size() - 1)), width + Width("m")) << i;
  }
  EXPECT_EQ(joined, text);
}

}  // namespace
}  // namespace gyro
