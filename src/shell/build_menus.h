#pragma once
// The eleven menus, the information panel and the message box, built once at start-up.
// Only the message box is drawn. With a trace attached, every box that has a text is
// reported with its frame, in the order built.
#include "shell/shell_state.h"

namespace gyro {

// Trace numbers of the panel and the message box, after the eleven menus.
constexpr int kPanelTraceNumber = 11;
constexpr int kMessageTraceNumber = 12;

void BuildMenus(Shell& shell);

}  // namespace gyro
