#pragma once
// The program from its start to its end, in order: the exit action, graphics, the title
// page, the mouse check, the working screen, the main loop and the exit pages. Answers the
// exit code; the start-up failures end the program through Process::Halt instead.
#include "shell/shell_state.h"

namespace gyro {

int RunShell(Shell& shell);

// The working screen of a run that found its mouse: world window, pointer travel, text
// style, blue background, disk, menus, message box, POLAR box, pointer shown and the main
// menu drawn with no group active.
void ShowWorkingScreen(Shell& shell);

// The working screen before its menus, boxes and objects: the world window, the text style,
// the blue background and the disk. Pictures of a figure are drawn on it.
void ShowEmptyDisk(Display& display);

}  // namespace gyro
