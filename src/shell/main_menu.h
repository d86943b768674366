#pragma once
// The main menu "OPERATIONS": its poll, the quit confirmation it opens, and the dispatch
// to the operation group it chose.
#include "shell/shell_state.h"

namespace gyro {

// One poll per main-loop pass while no group is active; may choose a group (ActiveGroup)
// or, through the confirmation, set QuitRequested.
void PollMainMenu(Shell& shell);
// Runs the quit menu until it is answered: "Yes" sets QuitRequested; "No" or Q dismisses it.
void ConfirmQuit(Shell& shell);
// Runs the chosen group, which keeps control until the user leaves it; then draws the main
// menu again.
void DispatchGroup(Shell& shell);

}  // namespace gyro
