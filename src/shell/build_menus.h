#pragma once
// The twelve menus, the information panel and the message box, built once at start-up.
// Only the message box is drawn. With a trace attached, every box that has a text is
// reported with its frame, in the order built.
#include "shell/shell_state.h"

namespace gyro {

// Trace numbers of the panel and the message box, after the first eleven menus, and of the
// measuring group's menu, which is traced after them.
constexpr int kPanelTraceNumber = 11;
constexpr int kMessageTraceNumber = 12;
constexpr int kMeasurementsTraceNumber = 13;

void BuildMenus(Shell& shell);

}  // namespace gyro
