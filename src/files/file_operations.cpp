/*
 * Runs the file menu as a polling loop. Each pass redraws the menu, looks for a chosen item and
 * gives one turn to the step of the active item, so a name is typed over many passes and kept in
 * FileGroupState between them. A step ends its turn by staying active, by clearing the active
 * item, which leaves the menu open, or by setting the exit flag, which closes the group after the
 * pass.
 */
#include "files/file_operations.h"

#include <cstdint>
#include <string>

#include "display/mouse_layer.h"
#include "files/drawing_file_name.h"
#include "files/file_name_matching.h"
#include "files/load_drawing.h"
#include "files/picture_file_name.h"
#include "files/save_drawing.h"
#include "shell/centre_pointer.h"
#include "shell/history_keys.h"
#include "shell/key_pending.h"
#include "shell/polar_readout.h"
#include "shell/screen_layout.h"
#include "shell/text_entry.h"
#include "shell/wait_for_key_or_click.h"

namespace gyro {
namespace {

constexpr int kNoItem = -1;
constexpr int kSaveItem = 1;
constexpr int kLoadItem = 2;
constexpr int kExportItem = 3;
constexpr int kExitItem = 10;
constexpr int kKeyY = 'Y';

// Working state of one visit.
struct FileGroupState {
  // Stays set from pass to pass until a step clears it; kNoItem matches no case of the switch, so
  // such a pass only polls.
  int activeItem = kNoItem;
  bool exitFlag = false;
  // Empty also means that the prompt is due: each step shows it again whenever it starts a turn
  // without any text.
  std::string nameBuffer;
};

void WaitForLeftButtonUp(Display& display) {
  while (ButtonDown(display, 0)) {
  }
}

void PollItems(Shell& shell, Menu& menu, FileGroupState& state) {
  for (int i = 1; i <= 10; ++i) {
    TextBox& item = MenuItem(i, menu);
    const bool pointed = PointerInBox(shell.display, item);
    SetHighlight(pointed, item);
    if (!pointed || !(ButtonDown(shell.display, 0) || KeyPending(shell, kKeyEnter))) continue;
    // The item becomes active only after the button is released, so that one press is not taken
    // for a second choice on the next pass.
    WaitForLeftButtonUp(shell.display);
    state.activeItem = i;
    // True for every item but "Exit", the last one.
    if (i < kExitItem) CentrePointer(shell);
    ClearEntry(shell, state.nameBuffer);
  }
}

// One keystroke, in capitals; a key without a character is taken whole.
int ReadOneKey(Shell& shell) {
  Keyboard& keyboard = shell.platform().keyboard;
  const int key = KeyInCapitals(keyboard.ReadKey());
  // A key code of 0 announces a second code, which is read here and dropped so that it does not
  // turn up later as a keystroke of its own. The answer is then 0, which no question takes for
  // 'Y'.
  if (key == 0) keyboard.ReadKey();
  return key;
}

// Closes the visit for Esc, but also after a successful save and after a refused overwrite, since
// all of them need the same end state.
void EndWithoutFile(Shell& shell, FileGroupState& state) {
  ClearEntry(shell, state.nameBuffer);
  state.exitFlag = true;
  state.activeItem = kNoItem;
}

// "abc" and "sub/abc" name a file; an empty text and "sub/" do not.
bool NamesAFile(const std::string& typed) { return !typed.empty() && typed.back() != '/'; }

void SaveStep(Shell& shell, FileGroupState& state) {
  if (ListIsEmpty(shell.objectList)) {
    SetMessage(shell.display, "You must have at least ONE object to save.", shell.messageBox);
    // Only the item is dropped and the exit flag stays clear, so another operation can be chosen.
    state.activeItem = kNoItem;
    return;
  }
  if (state.nameBuffer.empty()) {
    SetMessage(shell.display, "Type in a name to SAVE as  (ESC to quit).", shell.messageBox);
  }
  const int r = EnterText(shell, state.nameBuffer);
  if (r == kEndedWithEsc) return EndWithoutFile(shell, state);
  // Any other result leaves the item active and the text in the buffer, and the next pass goes on
  // from there.
  if (r != kEndedWithEnter) return;
  // With no name (or a folder and no name in it) the file would be the hidden ".GYR".
  if (!NamesAFile(state.nameBuffer)) {
    SetMessage(shell.display, "Type in a name to SAVE as  (ESC to quit).", shell.messageBox);
    return ClearEntry(shell, state.nameBuffer);
  }
  // The extension comes before the existence test, so that the question is about the very name
  // SaveDrawing gets.
  const std::string name = WithDrawingExtension(state.nameBuffer);
  // Stays true for a new file, which is written without a question.
  bool overwrite = true;
  if (FileExists(name)) {
    SetMessage(shell.display, "This file already exists!  Overwrite?  Press 'Y' for yes.",
               shell.messageBox);
    overwrite = ReadOneKey(shell) == kKeyY;
  }
  // A refused overwrite skips the save and falls through to the normal end. After a failed save
  // the item stays active, and the emptied buffer brings the prompt back on the next pass.
  if (overwrite && !SaveDrawing(shell, name).written) {
    // The failure stays on the screen until a key; then a name is asked for again.
    WaitForKeyOrClick(shell.display);
    ClearEntry(shell, state.nameBuffer);
    return;
  }
  EndWithoutFile(shell, state);
}

void LoadStep(Shell& shell, FileGroupState& state) {
  if (state.nameBuffer.empty()) {
    SetMessage(shell.display, "Type in a name to LOAD as  (ESC to quit).", shell.messageBox);
  }
  const int r = EnterText(shell, state.nameBuffer);
  if (r == kEndedWithEsc) return EndWithoutFile(shell, state);
  if (r != kEndedWithEnter) return;
  // On failure LoadDrawing has already shown the reason and waited, so nothing is reported here:
  // the item stays active and the cleared name leads to a new prompt.
  if (LoadDrawing(shell, state.nameBuffer)) {
    state.activeItem = kNoItem;
    state.exitFlag = true;
  }
  ClearEntry(shell, state.nameBuffer);
}

constexpr const char* kExportPrompt =
    "Type in a name for the PICTURE, ending in .svg for SVG, else PNG  (ESC to quit).";

void ExportStep(Shell& shell, FileGroupState& state, const PictureWriter& writePicture) {
  if (state.nameBuffer.empty()) SetMessage(shell.display, kExportPrompt, shell.messageBox);
  const int r = EnterText(shell, state.nameBuffer);
  if (r == kEndedWithEsc) return EndWithoutFile(shell, state);
  if (r != kEndedWithEnter) return;
  if (!NamesAFile(state.nameBuffer)) {
    SetMessage(shell.display, kExportPrompt, shell.messageBox);
    return ClearEntry(shell, state.nameBuffer);
  }
  const std::string name = PictureFileName(state.nameBuffer);
  if (FileExists(name)) {
    SetMessage(shell.display, "This file already exists!  Overwrite?  Press 'Y' for yes.",
               shell.messageBox);
    // Any key but 'Y' closes the whole group here, while a picture that was written leaves it
    // open.
    if (ReadOneKey(shell) != kKeyY) return EndWithoutFile(shell, state);
  }
  // A folder, pipe or device of that name is refused by the writer, with its reason.
  const std::filesystem::path path = MatchFileName(name);
  // Calling an empty std::function would throw, so a missing writer is turned into a failed result
  // and takes the same path as a real write error.
  const FileWriteResult written =
      writePicture ? writePicture(shell, path)
                   : FileWriteResult{false, "pictures cannot be written here"};
  if (!written.written) {
    // As a failed save: the reason stays until a key, then a name is asked for again.
    SetMessage(shell.display, "The picture could not be written to " + path.string() + ": " +
                                  written.reason + ".  Press a key.",
               shell.messageBox);
    WaitForKeyOrClick(shell.display);
    SetMessage(shell.display, kExportPrompt, shell.messageBox);
    ClearEntry(shell, state.nameBuffer);
    return;
  }
  // Receives the error instead of an exception; when no absolute path can be formed, the message
  // falls back to the matched one.
  std::error_code noPath;
  const std::filesystem::path where = std::filesystem::absolute(path, noPath);
  SetMessage(shell.display,
             "Picture written to " + (noPath ? path.string() : where.string()) +
                 ".  Choose another FILE operation or click on EXIT.",
             shell.messageBox);
  ClearEntry(shell, state.nameBuffer);
  // The exit flag is left alone, which keeps the menu open after an export.
  state.activeItem = kNoItem;
}

}  // namespace

void FileOperations(Shell& shell, Menu& menu, const PictureWriter& writePicture) {
  Display& display = shell.display;
  FileGroupState state;
  DrawMenu(display, menu);
  // The click that opened this group may still be held down, and without the wait the first poll
  // could take it as a choice.
  WaitForLeftButtonUp(display);
  while (!state.exitFlag) {
    // The active item keeps the look it had when it was chosen.
    RefreshMenu(display, state.activeItem, menu);
    UpdatePolarReadout(shell);
    PollItems(shell, menu, state);
    if (KeyPending(shell, kKeyQ)) state.exitFlag = true;  // the rest of the pass still runs
    switch (state.activeItem) {
      case kSaveItem:
        SaveStep(shell, state);
        break;
      case kLoadItem:
        LoadStep(shell, state);
        break;
      case kExportItem:
        ExportStep(shell, state, writePicture);
        break;
      case kExitItem:
        state.exitFlag = true;
        break;
      default:
        break;
    }
    // Comes after the step, so text entered in this very pass is dropped too. Dropping it also
    // sets the exit flag, so the group closes once the request is answered; with an empty buffer
    // it stays open.
    if (HistoryKeyClaimed(shell) || HistoryRequested(shell)) {
      // A name half typed is dropped, as Esc would.
      if (!state.nameBuffer.empty()) EndWithoutFile(shell, state);
      AnswerHistoryRequest(shell);
    }
    shell.history.Seal();
  }
  HideMenu(display, menu);
  shell.ActiveGroup = 0;
  SetMessage(display, "Click LEFT on an operation, or RIGHT to move objects", shell.messageBox);
  // A press that dismissed the last message must not carry over to whatever polls the mouse next.
  WaitForLeftButtonUp(display);
}

}  // namespace gyro
