#include "shell/text_entry.h"

#include <vector>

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
  const Framebuffer::Pixels before = platform->framebuffer.pixels();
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
  EXPECT_TRUE(platform->framebuffer.pixels() == before);
  EXPECT_EQ(graphics().GetColour(), kWhite);
}

// The Small font with every glyph three times as wide and half as tall again as it is, far
// past its advance: what the entry draws must still be erased and keep off the disk.
FontSet WidenedFonts() {
  FontSet fonts = EmbeddedFonts();
  for (Glyph& glyph : fonts.fonts[static_cast<int>(Font::Small)].glyphs) {
    for (GlyphStroke& stroke : glyph.strokes) {
      for (auto& [x, y] : stroke.points) {
        x = glyph.left + 3 * (x - glyph.left);
        y = y * 3 / 2;
      }
    }
  }
  return fonts;
}

// Typing twenty characters, then erasing them with ClearEntry or with Backspace, gives back
// the screen as it was; while they are shown, the disk and its rim are untouched.
TEST_F(TextEntryTest, ErasingRemovesAllTheEntryDrewAndTheDiskStaysWhole) {
  std::string printable;
  for (char c = '!'; c <= '~'; ++c) printable.push_back(c);
  std::vector<std::string> texts = {"MOQWMOQWMOQWMOQWMOQW", "@&%-+=/<>~@&%-+=/<>~"};
  for (std::size_t i = 0; i < printable.size(); i += kEntryMaxLength) {
    texts.push_back(printable.substr(i, kEntryMaxLength));
  }
  const FontSet widened = WidenedFonts();
  for (const FontSet* fonts : {&EmbeddedFonts(), &widened}) {
    for (const bool backspace : {false, true}) {
      SCOPED_TRACE(std::string(fonts == &widened ? "widened" : "embedded") +
                   (backspace ? " Backspace" : " ClearEntry"));
      Start("wait 1", *fonts);
      const Framebuffer::Pixels before = platform->framebuffer.pixels();
      for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string script = "type " + text + "\n";
        if (backspace) {
          for (std::size_t n = 0; n < text.size(); ++n) script += "key Backspace\n";
        }
        backend->Append(script + "key Enter");
        ASSERT_EQ(EnterText(*shell, buffer), kEndedWithEnter);
        const Framebuffer::Pixels& shown = platform->framebuffer.pixels();
        int changedOffTheBlue = 0, inked = 0;
        for (int p = 0; p < kScreenWidth * kScreenHeight; ++p) {
          if (before[p] != kBlue && shown[p] != before[p]) ++changedOffTheBlue;
          if (shown[p] == kWhite && before[p] == kBlue) ++inked;
        }
        EXPECT_EQ(changedOffTheBlue, 0);
        EXPECT_EQ(inked > 0, !backspace);
        ClearEntry(*shell, buffer);
        EXPECT_TRUE(platform->framebuffer.pixels() == before);
      }
    }
  }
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
