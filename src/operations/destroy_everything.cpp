#include "operations/destroy_everything.h"

#include "display/drawing_primitives.h"
#include "objects/construction_object.h"
#include "objects/object_drawing.h"
#include "shell/key_pending.h"

namespace gyro {

void DestroyEverything(Shell& shell) {
  Display& display = shell.display;
  SetMessage(display, "Do you really want to DESTROY EVERYTHING? (Press 'Y' for yes)",
             shell.messageBox);
  Keyboard& keyboard = shell.platform().keyboard;
  const int key = KeyInCapitals(keyboard.ReadKey());
  // A key without a character comes with its scan code, which would otherwise be taken
  // later as a key of its own (PgDn's is Q).
  if (key == 0) keyboard.ReadKey();
  if (key != 'Y') return;
  ObjectList walk = shell.objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) Hide(ListCurrent(walk));
  DrawDisk(display);
  // Kept whole, names and all, so that the step can be taken back.
  shell.history.TakeEverything();
  SetMessage(display, "No Distance", MenuItem(10, shell.panel));
}

}  // namespace gyro
