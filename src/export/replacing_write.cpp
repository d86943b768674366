/*
 * Writes the bytes to a temporary file and renames it over the target, removing the temporary one
 * if writing or renaming fails.
 */
#include "export/replacing_write.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace gyro {

namespace fs = std::filesystem;

FileWriteResult WriteFileReplacing(const fs::path& path, std::string_view bytes) {
  if (!path.has_filename()) return {false, "no file name"};
  // In the same folder, since a rename only replaces within one file system.
  fs::path beside = path;
  // The process id keeps two processes from sharing a temporary file: "a.png" becomes
  // ".a.png.writing-" and the id.
  beside.replace_filename("." + path.filename().string() + ".writing-" +
                          std::to_string(::getpid()));
  {
    std::ofstream out(beside, std::ios::binary | std::ios::trunc);
    if (!out) return {false, std::generic_category().message(errno)};
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the check after it also catches a late failure such
    // as a full disk.
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(beside, ignored);
      return {false, "the file could not be written completely"};
    }
  }
  std::error_code error;
  fs::rename(beside, path, error);
  if (error) {
    std::error_code ignored;
    fs::remove(beside, ignored);
    return {false, error.message()};
  }
  return {true, ""};
}

}  // namespace gyro
