#include "files/replacing_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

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

// A new, hidden file in the target's folder (a rename only replaces within one file system).
int CreateBeside(const fs::path& target, fs::path& created) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::random_device random;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    created = folder / ("." + target.filename().string() + ".saving-" +
                        std::to_string(::getpid()) + "-" + std::to_string(random()));
    fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  return fd;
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
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileWriteResult WriteFileReplacing(const fs::path& path, std::string_view text) {
  const fs::path target = RealTarget(path);
  if (!target.has_filename()) return Failed(EISDIR);
  fs::path created;
  const int fd = CreateBeside(target, created);
  if (fd < 0) return Failed(errno);
  // A replaced file keeps its permissions.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 07777);
  }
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
