#pragma once
// Reads the lines of a drawing file from any source of bytes, holding no more than one
// buffer and one line whatever the bytes are. A line ends at a carriage return with a line
// feed, a line feed alone or a carriage return alone; only its first 255 characters are
// kept. A UTF-8 byte-order mark before the first line is dropped. Past the end (or after a
// read error) every line is empty.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace gyro {

inline constexpr std::size_t kLineCapacity = 255;
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class LineReader {
 public:
  // Fills the buffer with up to size bytes: the count, 0 at the end, negative on an error
  // (with errno set).
  using ReadBytes = std::function<long(char* buffer, std::size_t size)>;

  explicit LineReader(ReadBytes read) : read_(std::move(read)) {}

  // Whether no byte is left to read.
  bool AtEnd();
  std::string ReadLine();
  // Whether a line was asked for after the end.
  bool ReadPastEnd() const { return readPastEnd_; }
  // The errno of a failed read, 0 when none failed.
  int Error() const { return error_; }

 private:
  bool Fill();
  int Next();  // the next byte, or -1 at the end

  ReadBytes read_;
  std::array<char, 65536> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
  bool readPastEnd_ = false;
  bool firstLine_ = true;
  int error_ = 0;
};

// The lines of text held in memory; the text must outlive the reader.
LineReader LinesOfText(std::string_view text);

}  // namespace gyro
