#include "files/saving_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

namespace gyro {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = ".gyrograph-";
constexpr std::string_view kSuffix = ".saving";

bool AllOf(std::string_view text, std::string_view allowed) {
  return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

// The writer's process id, when the name has exactly our shape.
std::optional<long> WriterOf(std::string_view name) {
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix)) {
    return std::nullopt;
  }
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view pid = name.substr(0, dash);
  if (!AllOf(pid, "0123456789") || !AllOf(name.substr(dash + 1), "0123456789abcdef")) {
    return std::nullopt;
  }
  long value = 0;
  const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
  if (error != std::errc() || value <= 0) return std::nullopt;
  return value;
}

bool ProcessGone(long pid) {
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void RemoveIfStale(const fs::path& file) {
  // Nothing but a plain file is even opened (a device may act on being opened); the open
  // follows no link and waits on nothing.
  struct stat before {};
  if (::lstat(file.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return;
  const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  // A writer still at work holds the lock; the entry must still be the file locked.
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(file.c_str(), &named) == 0 &&
      named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
    ::unlink(file.c_str());
  }
  ::close(fd);
}

}  // namespace

std::string SavingFileName(long pid, unsigned long long random) {
  char hex[17];
  const auto [end, error] = std::to_chars(hex, hex + sizeof hex - 1, random, 16);
  (void)error;
  return std::string(kPrefix) + std::to_string(pid) + "-" + std::string(hex, end) +
         std::string(kSuffix);
}

int CreateSavingFile(const fs::path& folder, fs::path& created) {
  std::random_device device;
  std::mt19937_64 random((static_cast<unsigned long long>(device()) << 32) ^ device());
  for (int attempt = 0; attempt < 16; ++attempt) {
    created = folder / SavingFileName(::getpid(), random());
    const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // Held while the file is written; from the close to the rename the running process
      // named in it guards it.
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

void RemoveStaleSavingFiles(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
  if (error) return;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    const std::optional<long> writer = WriterOf(name);
    // A file named with this process's id was left by an older process that had the id:
    // this one writes one file at a time, and has not begun. The lock decides for it.
    if (writer && (*writer == ::getpid() || ProcessGone(*writer))) RemoveIfStale(entry.path());
  }
}

}  // namespace gyro
