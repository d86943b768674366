#include "shell/theme_notice.h"

#include "display/text_box.h"

namespace gyro {
namespace {

constexpr int kNoticeMilliseconds = 1000;
constexpr int kNoticeSliceMilliseconds = 50;

}  // namespace

std::string ThemeNotice(Theme theme) {
  return "Theme: " + std::string(ThemeTitle(theme)) + ".  Press F2 for the next theme.";
}

void ShowThemeNoticeIfDue(Shell& shell) {
  Platform& platform = shell.platform();
  ThemeSwitch& themes = platform.themes;
  if (!themes.TakeNotice()) return;
  // The loop may be drawing a rubber band in exclusive-or mode; the box is always copied.
  Graphics& graphics = shell.graphics();
  const WriteMode mode = graphics.GetWriteMode();
  const int colour = graphics.GetColour();
  graphics.SetWriteMode(WriteMode::Copy);
  const std::string prompt = shell.messageBox.text;
  // The key pressed again while the notice shows goes on to the next theme at once.
  do {
    SetMessage(shell.display, ThemeNotice(themes.Current()), shell.messageBox);
    for (int waited = 0; waited < kNoticeMilliseconds && !themes.NoticeDue() &&
                         !platform.keyboard.KeyWaiting();
         waited += kNoticeSliceMilliseconds) {
      platform.Delay(kNoticeSliceMilliseconds);
    }
  } while (themes.TakeNotice());
  SetMessage(shell.display, prompt, shell.messageBox);
  graphics.SetWriteMode(mode);
  graphics.SetColour(colour);
}

}  // namespace gyro
