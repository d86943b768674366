#include "shell/history_keys.h"

#include "platform/keyboard_buffer.h"
#include "shell/figure_afresh.h"

namespace gyro {
namespace {

// Long enough to be read, as the groups' refusals are.
constexpr int kMessageMilliseconds = 1000;

}  // namespace

bool IsHistoryKey(int code) { return code == kControlZ || code == kControlY; }

bool NoteHistoryKey(Shell& shell, int code) {
  if (!IsHistoryKey(code)) return false;
  shell.historyRequest = code == kControlZ ? HistoryRequest::Undo : HistoryRequest::Redo;
  return true;
}

bool HistoryKeyClaimed(Shell& shell) {
  if (!NoteHistoryKey(shell, shell.PendingKey)) return false;
  shell.PendingKey = kNoKeyPending;
  return true;
}

void DropHistoryKey(Shell& shell) {
  if (IsHistoryKey(shell.PendingKey)) shell.PendingKey = kNoKeyPending;
}

void AnswerHistoryRequest(Shell& shell) {
  HistoryKeyClaimed(shell);
  const HistoryRequest request = shell.historyRequest;
  if (request == HistoryRequest::None) return;
  shell.historyRequest = HistoryRequest::None;
  const bool undo = request == HistoryRequest::Undo;
  const std::optional<std::string> done = undo ? shell.history.Undo() : shell.history.Redo();
  std::string text;
  if (done) {
    DrawFigureAfresh(shell);
    // As after "Entire Screen": with no figure there is no distance to show.
    if (ListIsEmpty(shell.objectList)) SetMessage(shell.display, "No Distance", MenuItem(10, shell.panel));
    text = (undo ? "Undone: " : "Redone: ") + *done;
  } else {
    text = undo ? "Nothing to undo." : "Nothing to redo.";
  }
  const std::string prompt = shell.messageBox.text;
  SetMessage(shell.display, text, shell.messageBox);
  shell.platform().Delay(kMessageMilliseconds);
  SetMessage(shell.display, prompt, shell.messageBox);
}

}  // namespace gyro
