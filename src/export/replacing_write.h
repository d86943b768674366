#pragma once
// A whole file written so that a file of that name is either replaced completely or left as
// it was: the bytes go to a new file beside it, which is then renamed over the old one.
#include <filesystem>
#include <string>
#include <string_view>

namespace gyro {

struct FileWriteResult {
  bool written = false;
  std::string reason;  // why not, in words, when not written
};

FileWriteResult WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

}  // namespace gyro
