/*
 * Turns blocks of bytes from a callback into lines. Fill is the one place that calls it: it either
 * leaves an unread byte in the buffer or answers false for good, and the other methods build on
 * that.
 */
#include "files/line_reader.h"

#include <cerrno>

namespace gyro {

bool LineReader::Fill() {
  if (position_ < filled_) return true;
  if (ended_) return false;
  long n = 0;
  // A read interrupted by a signal is repeated and does not count as an error.
  do {
    errno = 0;
    n = read_(buffer_.data(), buffer_.size());
  } while (n < 0 && errno == EINTR);
  if (n <= 0) {
    // Keeps Error() from being 0 when the source failed without setting errno.
    if (n < 0) error_ = errno != 0 ? errno : EIO;
    ended_ = true;
    return false;
  }
  position_ = 0;
  filled_ = static_cast<std::size_t>(n);
  return true;
}

int LineReader::Next() {
  if (!Fill()) return -1;
  // Without the cast, byte 0xFF could become -1 and pass for the end.
  return static_cast<unsigned char>(buffer_[position_++]);
}

bool LineReader::AtEnd() { return !Fill(); }

std::string LineReader::ReadLine() {
  std::string line;
  if (AtEnd()) {
    readPastEnd_ = true;
    return line;
  }
  // Editors that mark a file as UTF-8 put a byte-order mark before its first line.
  const std::size_t capacity = firstLine_ ? kLineCapacity + kByteOrderMark.size() : kLineCapacity;
  for (int c = Next(); c >= 0; c = Next()) {
    if (c == '\n') break;
    if (c == '\r') {
      // Fill fetches the next block when the carriage return was the last byte of this one;
      // otherwise a split pair would yield an extra empty line.
      if (Fill() && buffer_[position_] == '\n') ++position_;
      break;
    }
    // The rest of a long line is still consumed, so the next call starts at the next line.
    if (line.size() < capacity) line.push_back(static_cast<char>(c));
  }
  if (firstLine_ && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  if (line.size() > kLineCapacity) line.resize(kLineCapacity);
  firstLine_ = false;
  return line;
}

LineReader LinesOfText(std::string_view text) {
  return LineReader([text, offset = std::size_t{0}](char* buffer, std::size_t size) mutable {
    const std::size_t n = text.copy(buffer, size, offset);
    offset += n;
    return static_cast<long>(n);
  });
}

}  // namespace gyro
