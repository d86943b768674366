/*
 * Turns the object list into text and has it replace the file matched to the typed name, reporting
 * progress and failure in the shell's message box.
 */
#include "files/save_drawing.h"

#include "files/drawing_writer.h"
#include "files/file_name_matching.h"

namespace gyro {

FileWriteResult SaveDrawing(Shell& shell, std::string_view fileName) {
  SetMessage(shell.display, "SAVING . . . .", shell.messageBox);
  const std::filesystem::path target = MatchFileName(fileName);
  const FileWriteResult result = WriteFileReplacing(target, DrawingText(shell.objectList));
  // After a successful save the SAVING message is left standing here.
  if (!result.written) {
    // Names the matched target, whose case may differ from what was typed.
    SetMessage(shell.display,
               "Drawing NOT saved as " + target.string() + ": " + result.reason +
                   ". (Press a key)",
               shell.messageBox);
  }
  return result;
}

}  // namespace gyro
