/*
 * Checks text boxes from measuring to drawing, erasing, changing the message and testing for the
 * pointer. InitTextBox only fills in the box, wrapping the text to find its height; the drawing
 * calls then use that stored geometry. SetMessage links the two, erasing the old frame, measuring
 * the new text and drawing again when the text differs. The tests look at pixels, the
 * framebuffer's version, the backend's visibility calls and the trace lines.
 */
#include "display/text_box.h"

#include <string>

#include "display_fixture.h"

namespace gyro {
namespace {

constexpr int kWhite = 15;

class TextBoxTest : public DisplayTest {
 protected:
  int LineHeight() { return platform.graphics.TextHeight("O"); }
  // Whether every pixel of the rectangle has the colour.
  bool AllOf(int colour, int x1, int y1, int x2, int y2) {
    // Both corners are included. A rectangle with x1 > x2 or y1 > y2 has no pixels and counts as
    // matching, so callers must pass the corners in order.
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (Pixel(x, y) != colour) return false;
      }
    }
    return true;
  }
  // The message box of the working screen, set up without drawing.
  TextBox MessageBox(const std::string& text, int width = 450) {
    // With the default width of 450 the frame spans columns 0 to 460, 5 pixels beyond the text
    // area on either side.
    TextBox box;
    InitTextBox(display, 5, 5, width, kWhite, kDarkGray, text, box);
    return box;
  }
};

TEST_F(TextBoxTest, InitMeasuresWithoutDrawing) {
  const std::uint64_t before = Version();
  TextBox box;
  // Both flags start out set, so finding them false afterwards proves that InitTextBox clears
  // them. The trace label is the caller's and must survive.
  box.highlighted = box.changed = true;
  box.traceLabel = "message";
  InitTextBox(display, 20, 30, 200, 12, kDarkGray, "Points", box);
  EXPECT_EQ(Version(), before);
  // Height is 2 plus, for each line of text, the line height and 2 more; an empty text has no
  // lines and keeps height 2.
  EXPECT_EQ(box.height, 2 + LineHeight() + 2);
  EXPECT_FALSE(box.highlighted);
  EXPECT_FALSE(box.changed);
  EXPECT_EQ(box.traceLabel, "message");

  InitTextBox(display, 20, 30, 200, 12, kDarkGray, "", box);
  EXPECT_EQ(box.height, 2);
  // Text is held up to 255 characters, and the rest is cut off.
  InitTextBox(display, 20, 30, 200, 12, kDarkGray, std::string(300, 'a'), box);
  EXPECT_EQ(box.text, std::string(255, 'a'));
}

TEST_F(TextBoxTest, DrawFillsTheFrameAndInverseExchangesTheColours) {
  TextBox box = MessageBox("Click LEFT on an operation");
  DrawTextBox(display, box);
  // The frame's bottom line lies on row y + height itself, so the box covers height + 1 rows.
  const int bottom = 5 + box.height;
  EXPECT_EQ(Pixel(0, 5), kWhite);  // the frame from x - 5 to x + width + 5
  EXPECT_EQ(Pixel(460, bottom), kWhite);
  EXPECT_EQ(Pixel(461, 10), kBlue);
  EXPECT_EQ(Pixel(5, bottom + 1), kBlue);
  EXPECT_EQ(Pixel(2, 7), kDarkGray);  // fill left of the text
  EXPECT_TRUE(AllOf(kDarkGray, 300, 6, 459, bottom - 1));  // fill right of the text
  // The text is written inside in the frame colour.
  EXPECT_FALSE(AllOf(kDarkGray, 5, 7, 200, bottom - 1));

  // Drawn over the normal box without erasing, so each pixel of frame and fill must be replaced.
  DrawTextBoxInverse(display, box);
  EXPECT_EQ(Pixel(0, 5), kDarkGray);
  EXPECT_TRUE(AllOf(kWhite, 300, 6, 459, bottom - 1));
}

TEST_F(TextBoxTest, DrawingForcesThePointerVisibleAndErasingLeavesItAlone) {
  TextBox box = MessageBox("Hello");
  ShowPointer(display);
  // Cleared after the show, so the first entry is the change made by the drawing itself.
  backend.shownLog.clear();
  DrawTextBox(display, box);
  // Hidden for the drawing, visible again after it.
  ASSERT_FALSE(backend.shownLog.empty());
  EXPECT_FALSE(backend.shownLog.front());
  EXPECT_TRUE(backend.shownLog.back());

  // One ordinary show would not undo five hides, so this passes only if the drawing forces the
  // pointer visible.
  for (int i = 0; i < 5; ++i) HidePointer(display);
  DrawTextBox(display, box);
  EXPECT_TRUE(platform.mouse.Visible());

  HidePointer(display);
  // Comparing the number of calls also rules out a hide and show pair, which would leave the final
  // state unchanged.
  const int visibilityCalls = backend.visibilityCalls;
  EraseTextBox(display, box);
  EXPECT_EQ(backend.visibilityCalls, visibilityCalls);
  EXPECT_FALSE(platform.mouse.Visible());
  EXPECT_TRUE(AllOf(kBlue, 0, 5, 460, 5 + box.height));

  // An empty text draws nothing and leaves the pointer alone, but is still erased.
  TextBox empty = MessageBox("");
  const std::uint64_t before = Version();
  DrawTextBox(display, empty);
  EXPECT_EQ(Version(), before);
  EXPECT_EQ(backend.visibilityCalls, visibilityCalls);
  // The screen is painted white so that the erased area stands out. At height 2 the empty box
  // covers rows 5 to 7, and row 8 must stay white.
  platform.graphics.SetFillStyle(FillStyle::Solid, kWhite);
  platform.graphics.Bar(0, 0, 639, 479);
  EraseTextBox(display, empty);
  EXPECT_TRUE(AllOf(kBlue, 0, 5, 460, 7));
  EXPECT_EQ(Pixel(0, 8), kWhite);
}

TEST_F(TextBoxTest, ShorterMessageFirstErasesTheTallerFrame) {
  // The narrow width of 200 makes the long message wrap.
  TextBox box = MessageBox("Click LEFT on an operation", 200);
  DrawTextBox(display, box);
  const std::string longText =
      "Select the first point with the mouse, then the second one, or press Esc to cancel.";
  SetMessage(display, longText, box);
  const int lineStep = LineHeight() + 2;
  // The checks below need a third line, so a font that gives another number of lines stops the
  // test here.
  ASSERT_EQ(box.height, 2 + 3 * lineStep) << "the text is meant to need three lines";
  const int tallBottom = 5 + box.height;
  EXPECT_EQ(Pixel(0, tallBottom), kWhite);
  // Line n, counted from 0, starts at row 7 + n * lineStep, so this area belongs to the third
  // line.
  EXPECT_FALSE(AllOf(kDarkGray, 5, 7 + 2 * lineStep, 205, tallBottom - 1));  // third line

  // The old frame has to be erased with its old height before the new text is measured; afterwards
  // the rows below the shorter box could no longer be found from the box.
  SetMessage(display, "Done.", box);
  EXPECT_EQ(box.height, 2 + lineStep);
  const int shortBottom = 5 + box.height;
  EXPECT_EQ(Pixel(0, shortBottom), kWhite);
  // These rows belonged to the tall box alone. Column 210 is its right frame line, 5 + 200 + 5.
  EXPECT_TRUE(AllOf(kBlue, 0, shortBottom + 1, 210, tallBottom));
  EXPECT_EQ(Pixel(210, shortBottom), kWhite);
}

TEST_F(TextBoxTest, SetMessageRedrawsAndTracesOnlyChanges) {
  TextBox box = MessageBox("Click LEFT on an operation");
  box.traceLabel = "message";
  DrawTextBox(display, box);
  // An equal version before and after a call shows that nothing was drawn.
  std::uint64_t before = Version();
  SetMessage(display, "Click LEFT on an operation", box);
  EXPECT_EQ(Version(), before);
  EXPECT_TRUE(trace.lines.empty());

  SetMessage(display, "Select first point with mouse.", box);
  EXPECT_NE(Version(), before);
  EXPECT_EQ(box.text, "Select first point with mouse.");
  ASSERT_EQ(trace.lines.size(), 1u);
  EXPECT_EQ(trace.lines[0], "message Select first point with mouse.");

  // A text longer than a box holds is compared as it is held.
  const std::string tooLong(300, 'x');
  SetMessage(display, tooLong, box);
  before = Version();
  // The box holds 255 characters of the 300. Compared uncut, the two would differ each time, and
  // the same message would be redrawn and traced again.
  SetMessage(display, tooLong, box);
  EXPECT_EQ(Version(), before);
  EXPECT_EQ(trace.lines.size(), 2u);
  EXPECT_EQ(trace.lines[1], "message " + std::string(255, 'x'));

  // This box has no trace label, so its change adds no line.
  TextBox untraced = MessageBox("a");
  SetMessage(display, "b", untraced);
  EXPECT_EQ(trace.lines.size(), 2u);
}

TEST_F(TextBoxTest, PointerInBoxExcludesTheRightAndBottomLines) {
  TextBox box;
  InitTextBox(display, 469, 100, 165, 12, kDarkGray, "EXIT", box);
  struct Case {
    int x, y;
    bool inside;
  };
  // The area that counts as inside stops one pixel short of the drawn frame on the right and at
  // the bottom: columns 464 to 638 for this box, although the frame reaches 639.
  const Case cases[] = {
      {box.x - 5, box.y, true},
      {box.x + box.width + 4, box.y + box.height - 1, true},
      {box.x + box.width + 5, box.y, false},
      {box.x, box.y + box.height, false},
      {box.x - 6, box.y, false},
      {box.x, box.y - 1, false},
  };
  for (const Case& c : cases) {
    PointAt(c.x, c.y);
    EXPECT_EQ(PointerInBox(display, box), c.inside) << c.x << "," << c.y;
  }
  // Two reads, x first: the pointer moves between them.
  backend.queued = {{box.x, 0}, {0, box.y + 1}};
  // Neither queued position is inside: the first is too high and the second too far left. The
  // answer is true only because x comes from the first read and y from the second.
  EXPECT_TRUE(PointerInBox(display, box));
}

TEST(SetHighlightTest, MarksOnlyRealChanges) {
  TextBox box;
  // A new box is not highlighted, so this request changes nothing and must not cause a redraw.
  SetHighlight(false, box);
  EXPECT_FALSE(box.changed);
  SetHighlight(true, box);
  EXPECT_TRUE(box.highlighted);
  EXPECT_TRUE(box.changed);
  // Clears the mark by hand, as a redraw would, to show that repeating the same state does not set
  // it again.
  box.changed = false;
  SetHighlight(true, box);
  EXPECT_FALSE(box.changed);
}

}  // namespace
}  // namespace gyro
