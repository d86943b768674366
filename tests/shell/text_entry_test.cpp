#include "shell/text_entry.h"

#include "shell/screen_layout.h"
#include "shell_fixture.h"

namespace gyro {
namespace {

class TextEntryTest : public ShellTest {
 protected:
  // White pixels in the cell of the n-th typed character (from 1).
  int InkInCell(int n) const {
    const int left = kEntryCharWidth * n;
    return CountColour(left, kEntryTop, left + kEntryCharWidth - 1, kEntryBottom, kWhite);
  }
  void WaitUntilPointerInDisk() {
    while (!PointerInDisk(display())) {
    }
  }
  std::string buffer;
};

TEST_F(TextEntryTest, KeepsTwentyCharactersAndBackspaceRemovesTheLast) {
  Start("type abcdefghijklmnopqrstuvwxy");
  bool checked = false;
  backend->AppendCheck([&] {
    checked = true;
    EXPECT_EQ(buffer, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_GT(InkInCell(20), 0);
    EXPECT_EQ(InkInCell(21), 0);
  });
  backend->Append("key Backspace\nkey Enter");
  EXPECT_EQ(EnterText(*shell, buffer), kEndedWithEnter);
  EXPECT_TRUE(checked);
  EXPECT_EQ(buffer, "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(InkInCell(20), 0);
  EXPECT_GT(InkInCell(19), 0);

  ClearEntry(*shell, buffer);
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(CountColour(kEntryLeft, kEntryTop, kEntryRight, kEntryBottom, kBlue),
            (kEntryRight - kEntryLeft + 1) * (kEntryBottom - kEntryTop + 1));
  EXPECT_EQ(graphics().GetColour(), kWhite);
}

TEST_F(TextEntryTest, EscEndsTheEntryAndBackspaceOnAnEmptyEntryDoesNothing) {
  Start("key Backspace\ntype ab\nkey Esc");
  EXPECT_EQ(EnterText(*shell, buffer), kEndedWithEsc);
  EXPECT_EQ(buffer, "AB");
}

TEST_F(TextEntryTest, LeavingTheDiskEndsTheEntryAndALaterEntryGoesOnAfterTheSameText) {
  Start("type ab\nmove 620 420\nmove 300 250\ntype c\nkey Enter");
  EXPECT_EQ(EnterText(*shell, buffer), kPointerLeftDisk);
  EXPECT_EQ(buffer, "AB");
  WaitUntilPointerInDisk();
  EXPECT_EQ(EnterText(*shell, buffer), kEndedWithEnter);
  EXPECT_EQ(buffer, "ABC");
  EXPECT_GT(InkInCell(3), 0);  // C written after B, not over A
}

TEST_F(TextEntryTest, AKeyWithoutCharacterPutsNothingIntoTheText) {
  Start("type a\nkey F1\nkey Del\ntype b\nkey Enter");
  EXPECT_EQ(EnterText(*shell, buffer), kEndedWithEnter);
  EXPECT_EQ(buffer, "AB");
  EXPECT_EQ(InkInCell(3), 0);
}

}  // namespace
}  // namespace gyro
