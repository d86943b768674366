#pragma once
// A drawing file opened for reading. Only a regular file is read: a folder, a pipe or a
// device named as a drawing is refused as not a regular file, and opening one never waits
// (a pipe put in the file's place after the name was checked is refused the same way).
#include <filesystem>
#include <string>

#include "files/line_reader.h"

namespace gyro {

class DrawingFileSource {
 public:
  explicit DrawingFileSource(const std::filesystem::path& path);
  ~DrawingFileSource();
  DrawingFileSource(const DrawingFileSource&) = delete;
  DrawingFileSource& operator=(const DrawingFileSource&) = delete;

  // Why the file cannot be read, in words; empty when it is open.
  const std::string& Problem() const { return problem_; }
  // The file's lines from its beginning; the source must be open and outlive them.
  LineReader Lines();
  // Whether the path names this very file, however it is named (links followed, hard links,
  // another spelling of the folders); false when the source is not open.
  bool IsNamedBy(const std::filesystem::path& other) const;

 private:
  int fd_ = -1;
  std::string problem_;
};

}  // namespace gyro
