#pragma once
// Writes a whole file so that a file of that name is either replaced completely or left
// exactly as it was: the text goes to a new file beside it, is flushed to the disk, and only
// then is renamed over the old one. Only a regular file is replaced (through a link, the
// file it points to); a folder, a pipe or a device in the target's place is refused.
#include <filesystem>
#include <string>
#include <string_view>

namespace gyro {

struct FileWriteResult {
  bool written = false;
  std::string reason;  // why not, in words (from the system's error), when not written
};

inline constexpr const char* kNotARegularFile = "Not a regular file";

FileWriteResult WriteFileReplacing(const std::filesystem::path& path, std::string_view text);

}  // namespace gyro
