/*
 * Runs the passes of the program; undo and redo are answered after the group and the object check,
 * and the history is sealed last.
 */
#include "shell/main_loop.h"

#include "shell/history_keys.h"
#include "shell/main_menu.h"
#include "shell/polar_readout.h"

namespace gyro {

void MainLoop(Shell& shell) {
  while (!shell.QuitRequested) {
    UpdatePolarReadout(shell);
    if (shell.ActiveGroup == 0) PollMainMenu(shell);
    DispatchGroup(shell);
    RunObjectCheck(shell, kGeneralCheckMode);
    if (HistoryKeyClaimed(shell) || HistoryRequested(shell)) AnswerHistoryRequest(shell);
    shell.history.Seal();
  }
}

}  // namespace gyro
