#include "files/load_drawing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "files/drawing_file_name.h"
#include "files/drawing_reader.h"
#include "files/file_name_matching.h"
#include "shell/wait_for_key_or_click.h"

namespace gyro {
namespace {

// Answers the errno of a failed open or read, 0 when the whole file was read.
int ReadDrawingFile(Shell& shell, const std::filesystem::path& path) {
  // Not blocking: a pipe put in the file's place between the test and the open cannot hang.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  LineReader lines([fd](char* buffer, std::size_t size) { return ::read(fd, buffer, size); });
  shell.history.Seal();
  ReadDrawing(lines, shell.objectContext, shell.objectList, shell.namePool);
  // What was read stays even after a read error, and goes back as one step.
  shell.history.SealLoading(path.filename().string());
  ::close(fd);
  return lines.Error();
}

bool Refuse(Shell& shell, const std::string& message) {
  SetMessage(shell.display, message, shell.messageBox);
  WaitForKeyOrClick(shell.display);
  return false;
}

}  // namespace

bool LoadDrawing(Shell& shell, std::string_view typedName) {
  const std::string name = WithDrawingExtension(typedName);
  if (!FileExists(name)) return Refuse(shell, "File DOES NOT EXIST. Please check name. (Press a key)");
  SetMessage(shell.display, "LOADING . . . .", shell.messageBox);
  const std::filesystem::path path = MatchFileName(name);
  const int error = ReadDrawingFile(shell, path);
  if (error != 0) {
    return Refuse(shell, "Drawing NOT loaded from " + path.string() + ": " +
                             std::generic_category().message(error) + ". (Press a key)");
  }
  return true;
}

}  // namespace gyro
