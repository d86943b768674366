#include "shell/history_keys.h"

#include "platform/keyboard_buffer.h"
#include "shell/figure_afresh.h"
#include "shell/key_pending.h"

namespace gyro {
namespace {

// As long as the groups' refusals stay.
constexpr int kMessageMilliseconds = 1000;
constexpr int kMessageSliceMilliseconds = 50;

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

void DropHistoryKeyTyped(Shell& shell) {
  Keyboard& keyboard = shell.platform().keyboard;
  if (shell.PendingKey == kNoKeyPending && keyboard.KeyWaiting()) {
    shell.PendingKey = static_cast<std::uint16_t>(KeyInCapitals(keyboard.ReadKey()));
  }
  DropHistoryKey(shell);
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
  // Long enough to be read, and cut short by the next key, so that a run of undos is not
  // held up.
  Platform& platform = shell.platform();
  for (int waited = 0; waited < kMessageMilliseconds && !platform.keyboard.KeyWaiting();
       waited += kMessageSliceMilliseconds) {
    platform.Delay(kMessageSliceMilliseconds);
  }
  SetMessage(shell.display, prompt, shell.messageBox);
}

}  // namespace gyro
