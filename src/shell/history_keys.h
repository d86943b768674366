#pragma once
// Ctrl+Z undoes, Ctrl+Y (and Ctrl+Shift+Z, which the keyboard gives as Ctrl+Y) redoes,
// wherever the program waits for a menu choice or a pick. A pick or an entry under way ends
// first as Esc would end it; the loops then answer the request at the end of their pass.
#include "shell/shell_state.h"

namespace gyro {

// Whether the keystroke code is one of the two.
bool IsHistoryKey(int code);
// When the pending key is one of them, claims it and notes the request; answers whether it did.
bool HistoryKeyClaimed(Shell& shell);
// Notes the request for a code read straight from the keyboard; answers whether it was one.
bool NoteHistoryKey(Shell& shell, int code);
// Where the keys do nothing (a rubber band, a gradual transformation, a candidate choice):
// a pending one is dropped.
void DropHistoryKey(Shell& shell);
// After a drag, which reads no keys: the first key typed during it is taken as a key test
// would take it, and dropped when it is an undo or redo.
void DropHistoryKeyTyped(Shell& shell);
// Whether a request waits.
inline bool HistoryRequested(const Shell& shell) {
  return shell.historyRequest != HistoryRequest::None;
}
// Undoes or redoes as requested; the message box says what, then its text before returns.
void AnswerHistoryRequest(Shell& shell);

}  // namespace gyro
