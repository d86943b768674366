/*
 * Takes a typed name through checking, reading and reporting. The name gets its extension and is
 * matched to a path, and the lines of that file go to ReadDrawing, which works directly on the
 * shell's object list and name pool. Failures leave through Refuse, which shows the message, waits
 * and answers false.
 */
#include "files/load_drawing.h"

#include <string>
#include <system_error>

#include "files/drawing_file_name.h"
#include "files/drawing_file_source.h"
#include "files/drawing_reader.h"
#include "files/file_name_matching.h"
#include "files/replacing_file_write.h"
#include "shell/wait_for_key_or_click.h"

namespace gyro {
namespace {

bool Refuse(Shell& shell, const std::string& message) {
  SetMessage(shell.display, message, shell.messageBox);
  WaitForKeyOrClick(shell.display);
  return false;
}

std::string NotLoaded(const std::string& name, const std::string& reason) {
  return "Drawing NOT loaded from " + name + ": " + reason + ". (Press a key)";
}

}  // namespace

bool LoadDrawing(Shell& shell, std::string_view typedName) {
  const std::string name = WithDrawingExtension(typedName);
  if (!FileExists(name)) {
    // FileExists accepts regular files only, so this second test tells a folder or device of that
    // name from nothing at all.
    if (NameTaken(name)) return Refuse(shell, NotLoaded(name, kNotARegularFile));
    return Refuse(shell, "File DOES NOT EXIST. Please check name. (Press a key)");
  }
  SetMessage(shell.display, "LOADING . . . .", shell.messageBox);
  const std::filesystem::path path = MatchFileName(name);
  DrawingFileSource source(path);
  // Tested before any reading, so this failure leaves the drawing as it was.
  if (!source.Problem().empty()) return Refuse(shell, NotLoaded(path.string(), source.Problem()));
  LineReader lines = source.Lines();
  // Closes the step before the load, so that earlier changes are not undone together with it.
  shell.history.Seal();
  const DrawingReadCounts counts =
      ReadDrawing(lines, shell.objectContext, shell.objectList, shell.namePool);
  // What was read stays even after a read error, and goes back as one step.
  shell.history.SealLoading(path.filename().string());
  // The reader ends its lines at a read error just as at the end of the file, so only this test
  // tells the two apart.
  if (lines.Error() != 0) {
    return Refuse(shell, NotLoaded(path.string(), std::generic_category().message(lines.Error())));
  }
  // With 7 built and 2 skipped the text says "Loaded 7 of 9 objects: 2 could not be built", and
  // the load still counts as done.
  if (counts.skipped > 0) {
    // What could not be built would be gone from the file after a save under its name.
    SetMessage(shell.display,
               "Loaded " + std::to_string(counts.built) + " of " +
                   std::to_string(counts.built + counts.skipped) + " objects: " +
                   std::to_string(counts.skipped) + " could not be built. (Press a key)",
               shell.messageBox);
    WaitForKeyOrClick(shell.display);
  }
  return true;
}

}  // namespace gyro
