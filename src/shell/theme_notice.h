#pragma once
// Tells in the message box which theme the theme key has just chosen, for a second or until
// the next key, and then shows the message box's text again. Every waiting loop passes here
// once a pass, through the POLAR readout.
#include <string>

#include "platform/theme.h"
#include "shell/shell_state.h"

namespace gyro {

std::string ThemeNotice(Theme theme);
void ShowThemeNoticeIfDue(Shell& shell);

}  // namespace gyro
