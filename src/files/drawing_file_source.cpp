/*
 * Holds one descriptor from constructor to destructor; a refused or failed open leaves it at -1
 * with the reason in words.
 */
#include "files/drawing_file_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "files/replacing_file_write.h"

namespace gyro {

DrawingFileSource::DrawingFileSource(const std::filesystem::path& path) {
  struct stat status {};
  // A failed stat falls through, so that open supplies the error message.
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    problem_ = kNotARegularFile;
    return;
  }
  // O_NONBLOCK lets a pipe without a writer open at once, and fstat then checks what was really
  // opened.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    problem_ = std::generic_category().message(errno);
  } else if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    problem_ = kNotARegularFile;
    ::close(fd_);
    fd_ = -1;
  }
}

DrawingFileSource::~DrawingFileSource() {
  if (fd_ >= 0) ::close(fd_);
}

// Readers share the descriptor's offset, so a second call also rewinds an earlier reader.
LineReader DrawingFileSource::Lines() {
  ::lseek(fd_, 0, SEEK_SET);
  const int fd = fd_;
  return LineReader([fd](char* buffer, std::size_t size) { return ::read(fd, buffer, size); });
}

bool DrawingFileSource::IsNamedBy(const std::filesystem::path& other) const {
  struct stat mine {};
  struct stat theirs {};
  return fd_ >= 0 && ::fstat(fd_, &mine) == 0 && ::stat(other.c_str(), &theirs) == 0 &&
         mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

}  // namespace gyro
