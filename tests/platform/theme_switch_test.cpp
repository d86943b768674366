/*
 * Checks that the theme key changes the presented palette and is kept from the code that reads
 * keys. When Keyboard polls, the backend here pushes its queued bytes into the key buffer;
 * Keyboard takes out theme keys and steps ThemeSwitch, which hands the new palette back to the
 * same backend. Connect must come before the first poll, since it supplies the buffer.
 */
#include "platform/theme_switch.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keyboard.h"

namespace gyro {
namespace {

// Pushes the keystrokes it is given on its first poll and keeps the palette it is told.
class PaletteBackend : public Backend {
 public:
  void Connect(const Framebuffer&, KeyboardBuffer& keys) override { keys_ = &keys; }
  bool OpenScreen(std::string&) override { return true; }
  void CloseScreen() override {}
  bool MouseAttached() const override { return true; }
  void Poll() override {
    for (const std::uint8_t code : arriving) keys_->Push(code);
    // Without this a later poll would push the same keys again.
    arriving.clear();
  }
  PointerSample Pointer() const override { return {}; }
  void WarpPointer(int, int) override {}
  void SetPointerShown(bool) override {}
  void SetPalette(const Palette& palette) override { presented = palette; }
  void Sleep(int) override {}

  std::vector<std::uint8_t> arriving;
  Palette presented = kPaletteRgb;

 private:
  KeyboardBuffer* keys_ = nullptr;
};

struct ThemeKeyFixture : ::testing::Test {
  ThemeKeyFixture() { backend.Connect(screen, keys); }
  Framebuffer screen;
  KeyboardBuffer keys;
  PaletteBackend backend;
  // Declared after backend and before keyboard, because members are built in this order and each
  // uses the earlier ones.
  ThemeSwitch themes{backend};
  Keyboard keyboard{backend, keys, &themes};
};

TEST_F(ThemeKeyFixture, TheKeyCyclesThePresentedThemeAndNoLoopReadsIt) {
  std::vector<Theme> remembered;
  themes.remember = [&](Theme theme) { remembered.push_back(theme); };
  // F2, A, F2, F2, F1: the program reads A and F1 only.
  backend.arriving = {0, kThemeKeyScanCode, 'A', 0, kThemeKeyScanCode, 0, kThemeKeyScanCode,
                      0, 0x3B};
  // Only the theme key in front of A is taken out by now, so the theme has moved one step, from
  // Classic to Contrast.
  EXPECT_TRUE(keyboard.KeyWaiting());
  EXPECT_EQ(themes.Current(), Theme::Contrast);
  EXPECT_EQ(keyboard.ReadKey(), 'A');
  EXPECT_EQ(keyboard.ReadKey(), 0);  // the two theme keys behind A went on the next poll
  EXPECT_EQ(keyboard.ReadKey(), 0x3B);
  EXPECT_FALSE(keyboard.KeyWaiting());
  EXPECT_EQ(themes.Current(), Theme::Classic);
  EXPECT_EQ(backend.presented, ThemePalette(Theme::Classic));
  EXPECT_EQ(remembered, (std::vector<Theme>{Theme::Contrast, Theme::Print, Theme::Classic}));
  // Three switches leave a single notice, and taking it clears it.
  EXPECT_TRUE(themes.TakeNotice());
  EXPECT_FALSE(themes.TakeNotice());
}

TEST_F(ThemeKeyFixture, ChoosingPresentsWithoutANoticeOrRemembering) {
  bool remembered = false;
  themes.remember = [&](Theme) { remembered = true; };
  themes.Choose(Theme::Print);
  EXPECT_EQ(backend.presented, ThemePalette(Theme::Print));
  EXPECT_FALSE(themes.TakeNotice());
  EXPECT_FALSE(remembered);
}

TEST_F(ThemeKeyFixture, TheSameCharacterAsTheScanCodeIsAnOrdinaryKey) {
  backend.arriving = {kThemeKeyScanCode};  // '<' typed
  // Only a leading 0 makes the byte a scan code; matching the byte alone would swallow a typed
  // character.
  EXPECT_EQ(keyboard.ReadKey(), kThemeKeyScanCode);
  EXPECT_EQ(themes.Current(), Theme::Classic);
}

}  // namespace
}  // namespace gyro
