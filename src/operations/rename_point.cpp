#include "operations/rename_point.h"

#include <string>

#include "display/world_window.h"
#include "objects/construction_object.h"
#include "shell/object_check.h"
#include "shell/text_entry.h"

namespace gyro {

void RenamePickedPoint(Shell& shell, OperationGroupState& state, ObjectKind kind,
                       const RenamePrompts& prompts) {
  const int kindCode = KindCode(kind);
  if (!EnoughObjects(shell, kindCode, 1)) return;
  ConstructionObject*& point = state.picks[0];
  if (point == nullptr) {
    SetMessage(shell.display, prompts.select, shell.messageBox);
    // Outside the disk the pick would end at once, but only after waiting for the left button
    // to be up, which would swallow a press on the menu.
    if (!PointerInDisk(shell.display)) return;
    point = SelectObj(shell, kindCode, state.escFlag);
    if (point == nullptr && state.escFlag) {
      state.activeItem = -1;
      state.escFlag = false;
      ClearEntry(shell, state.textBuffer);
    }
  }
  if (point == nullptr) return;

  NamePool& pool = shell.namePool;
  const std::string oldName = point->GetName();
  NamePoolRelease(pool, oldName);
  int answer = kPointerLeftDisk;
  std::string newName;
  do {
    SetMessage(shell.display, prompts.newName, shell.messageBox);
    answer = EnterText(shell, state.textBuffer);
    newName = CutName(state.textBuffer);
    // Only Enter is refused: an entry left with the pointer outside the disk would end at
    // once again and again.
  } while (answer == kEndedWithEnter && NamePoolIsUsed(pool, newName));

  if (answer == kEndedWithEnter) {
    NamePoolReserve(pool, newName);
    point->SetName(newName);
    shell.history.NoteRenaming(point, oldName);
  } else {
    NamePoolReserve(pool, oldName);
  }
  if (answer == kPointerLeftDisk) return;  // the next pass asks again, with the text kept
  ClearEntry(shell, state.textBuffer);
  ClearPicks(state.picks);
}

}  // namespace gyro
