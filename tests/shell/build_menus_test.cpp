/*
 * Checks the boxes that BuildMenus lays out by three routes: the lines the trace receives, the
 * frames held in the shell, and the pixels drawn. Each test calls Start first, after which the
 * menus are already built and traced. TracedBoxes turns the trace back into boxes for the first
 * test; the others read the shell's own boxes, and the last builds again over a filled screen.
 */
#include "shell/build_menus.h"

#include <sstream>

#include "shell/screen_layout.h"
#include "shell_fixture.h"

namespace gyro {
namespace {

struct TracedBox {
  int menu = -1, box = -1, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
};

// Keeps the order of the trace and passes over lines whose first word is not "menu", such as
// "message ..." or "panel ...", and empty lines, where no word can be read.
std::vector<TracedBox> TracedBoxes(const std::vector<std::string>& lines) {
  std::vector<TracedBox> boxes;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string word;
    TracedBox b;
    if (!(in >> word) || word != "menu") continue;
    in >> b.menu >> b.box >> b.x1 >> b.y1 >> b.x2 >> b.y2;
    // Takes one character only, because a text may itself begin with blanks or hold nothing else,
    // as the panel's first line does; skipping whitespace would lose it.
    in.get();  // the blank before the text
    std::getline(in, b.text);
    boxes.push_back(b);
  }
  return boxes;
}

using BuildMenusTest = ShellTest;

TEST_F(BuildMenusTest, TraceListsEveryBoxWithATextAndItsFrameInTheOrderBuilt) {
  Start("wait 1");
  const std::vector<TracedBox> boxes = TracedBoxes(trace.lines);
  // The boxes with a text, menu by menu: title 0 and the items that are not empty.
  const std::vector<std::vector<int>> expected = {
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10},
      {0, 1, 2, 3, 4, 10},                {0, 1, 2, 3, 4, 5, 6, 7, 10},
      {0, 1, 10},                         {0, 1, 2, 3, 10},
      {0, 1, 2, 10},                      {0, 1, 2, 3, 4, 5, 6, 7, 10},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 10},    {0, 1, 2, 3, 10},
      {0, 1, 2},                          {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      {0},                                {0, 1, 2, 3, 4, 5, 10}};
  // Runs on through the menus, since the trace is one flat list: menu 0 fills places 0 to 11, menu
  // 1 places 12 to 21, and so on to 95 boxes.
  std::size_t n = 0;
  for (int m = 0; m < static_cast<int>(expected.size()); ++m) {
    for (int box : expected[m]) {
      ASSERT_LT(n, boxes.size());
      EXPECT_EQ(boxes[n].menu, m);
      EXPECT_EQ(boxes[n].box, box);
      if (m != kMessageTraceNumber) {
        EXPECT_EQ(boxes[n].x1, 464) << m << " " << box;
        EXPECT_EQ(boxes[n].x2, 639) << m << " " << box;
      }
      ++n;
    }
  }
  EXPECT_EQ(n, boxes.size());

  struct Sample {
    std::size_t index;
    int y1;  // -1: not fixed by the layout
    const char* text;
  };
  // An index is a place in the flat trace: 21 is menu 1's box 10, and 76 follows the 76 boxes of
  // menus 0 to 10, so it is the panel's title.
  for (const Sample& s : {Sample{0, 61, "OPERATIONS"}, Sample{10, -1, "QUIT Program"},
                          Sample{11, -1, "Measurements"}, Sample{21, -1, "EXIT"},
                          Sample{28, 61, "LINE DRAWING OPERATIONS"},
                          Sample{58, 76, "DELETING OPTIONS"}, Sample{66, -1, "Measurements"},
                          Sample{73, 76, "QUIT PROGRAM?"}, Sample{75, -1, "No"},
                          Sample{76, 310, "OBJECT INFORMATION"}, Sample{77, -1, "             "},
                          Sample{87, 5, "Click LEFT on an operation"},
                          Sample{88, 61, "MEASUREMENTS"}}) {
    EXPECT_EQ(boxes[s.index].text, s.text);
    if (s.y1 >= 0) {
      EXPECT_EQ(boxes[s.index].y1, s.y1) << s.text;
    }
  }
  EXPECT_EQ(boxes[87].x1, 0);
  EXPECT_EQ(boxes[87].x2, 460);
  // "Measurements" stands where "QUIT Program" stood, which has moved down below it.
  EXPECT_EQ(boxes[10].y1, boxes[11].y2 + 1);

  // Changes of the message box and of the panel lines are reported under their labels.
  SetMessage(display(), "Select second point.", shell->messageBox);
  SetMessage(display(), "Kind: Point", MenuItem(1, shell->panel));
  SetMessage(display(), "Distance: 1.000", MenuItem(10, shell->panel));
  ASSERT_GE(trace.lines.size(), 3u);
  EXPECT_EQ(trace.lines[trace.lines.size() - 3], "message Select second point.");
  EXPECT_EQ(trace.lines[trace.lines.size() - 2], "panel 1 Kind: Point");
  EXPECT_EQ(trace.lines.back(), "panel 10 Distance: 1.000");
}

TEST_F(BuildMenusTest, EveryBoxFitsTheLayoutWithoutOverlapping) {
  Start("wait 1");
  const int panelTop = shell->panel.boxes[0].y;
  // The row y + height still belongs to the box, so the next box has to start at least one row
  // lower.
  auto bottom = [](const TextBox& box) { return box.y + box.height; };
  for (int m = 0; m <= kQuitMenu; ++m) {
    SCOPED_TRACE(m);
    const Menu& menu = shell->menus[m];
    EXPECT_GT(menu.boxes[0].y, 55);  // below the POLAR box
    int previousBottom = -1;
    for (const TextBox& box : menu.boxes) {
      if (box.text.empty()) continue;
      EXPECT_GT(box.y, previousBottom);
      previousBottom = bottom(box);
    }
    EXPECT_LT(previousBottom, panelTop);  // above the information panel
  }
  int previousBottom = -1;
  for (const TextBox& box : shell->panel.boxes) {
    EXPECT_GT(box.y, previousBottom);
    previousBottom = bottom(box);
  }
  EXPECT_LE(previousBottom, graphics().MaxY());

  // The message box stays above the entry strip with one line and with two.
  EXPECT_LT(bottom(shell->messageBox), kEntryTop);
  SetMessage(display(),
             "A prompt long enough to need a second line in the message box, which grows "
             "downwards towards the entry strip below it.",
             shell->messageBox);
  // Two text lines of TextHeight + 2 each, plus 2: a text height of 8 would give 22. It also shows
  // that the prompt did wrap, so the check below is about a two-line box.
  EXPECT_EQ(shell->messageBox.height, 2 + 2 * (graphics().TextHeight("O") + 2));
  EXPECT_LT(bottom(shell->messageBox), kEntryTop);
}

TEST_F(BuildMenusTest, OnlyTheMessageBoxIsDrawn) {
  Start("wait 1");
  // Covers what Start drew, so that a pixel no longer blue afterwards comes from the second
  // BuildMenus.
  graphics().SetFillStyle(FillStyle::Solid, kBlue);
  graphics().Bar(0, 0, 639, 479);
  BuildMenus(*shell);
  const TextBox& box = shell->messageBox;
  const int boxRight = box.x + box.width + 5, boxBottom = box.y + box.height;
  int drawnOutside = 0;
  for (int y = 0; y <= 479; ++y) {
    for (int x = 0; x <= 639; ++x) {
      // Descenders of the text may reach just below the frame.
      const bool inBox = x <= boxRight && y >= box.y && y <= boxBottom + 2;
      if (!inBox && Pixel(x, y) != kBlue) ++drawnOutside;
    }
  }
  EXPECT_EQ(drawnOutside, 0);
  // Shows that the message box was drawn at all; a BuildMenus that draws nothing would pass the
  // count above.
  EXPECT_EQ(Pixel(2, 8), kDarkgray);
  EXPECT_EQ(Pixel(0, 5), kWhite);  // the frame's corner
}

}  // namespace
}  // namespace gyro
