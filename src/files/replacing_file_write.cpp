#include "files/replacing_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "files/saving_file.h"

namespace gyro {
namespace {

namespace fs = std::filesystem;

std::string ErrorText(int error) { return std::generic_category().message(error); }

FileWriteResult Failed(int error) { return {false, ErrorText(error)}; }

// A link is replaced where it points, so that the link itself stays.
fs::path RealTarget(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
  const fs::path target = fs::canonical(path, error);
  return error ? path : target;
}

fs::path FolderOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The folder's entry for the renamed file reaches the disk too; a failure here leaves a
// complete file behind, so it is not reported.
void FlushFolder(const fs::path& target) {
  const fs::path folder = FolderOf(target);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileWriteResult WriteFileReplacing(const fs::path& path, std::string_view text) {
  const fs::path target = RealTarget(path);
  if (!target.has_filename()) return Failed(EISDIR);
  // Only a regular file is replaced: a rename over a pipe or a device would replace the
  // device itself, where the user meant to write through it.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return Failed(EISDIR);
  if (replacing && !S_ISREG(old.st_mode)) return {false, kNotARegularFile};
  const fs::path folder = FolderOf(target);
  RemoveStaleSavingFiles(folder);
  fs::path created;
  // A new, hidden file in the target's folder (a rename only replaces within one file system).
  const int fd = CreateSavingFile(folder, created);
  if (fd < 0) return Failed(errno);
  // A replaced file keeps its permissions.
  if (replacing) ::fchmod(fd, old.st_mode & 07777);
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(created.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(created.c_str());
    return Failed(error);
  }
  FlushFolder(target);
  return {true, ""};
}

}  // namespace gyro
