#include "shell/theme_notice.h"

#include "display/text_box.h"

namespace gyro {

std::string ThemeNotice(Theme theme) {
  return "Theme: " + std::string(ThemeTitle(theme)) + ".  Press F2 for the next theme.";
}

void ShowThemeNoticeIfDue(Shell& shell) {
  if (!shell.platform().themes.TakeNotice()) return;
  // The loop may be drawing a rubber band in exclusive-or mode; the box is always copied.
  Graphics& graphics = shell.graphics();
  const WriteMode mode = graphics.GetWriteMode();
  const int colour = graphics.GetColour();
  graphics.SetWriteMode(WriteMode::Copy);
  SetMessage(shell.display, ThemeNotice(shell.platform().themes.Current()), shell.messageBox);
  graphics.SetWriteMode(mode);
  graphics.SetColour(colour);
}

}  // namespace gyro
