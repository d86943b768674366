/*
 * Stores a theme as one word and a newline in a small text file. ThemeSettingPath builds the path
 * from two values its caller supplies, and the reader and writer are each handed a path. Both
 * report trouble as a sentence in what they return; a missing file counts as no setting and gives
 * no sentence.
 */
#include "app/theme_setting.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "files/replacing_file_write.h"

namespace gyro {
namespace {

namespace fs = std::filesystem;

// Far more than any word the file holds; a longer file is not a setting.
constexpr std::streamsize kLongestSetting = 64;

std::string Unused(const fs::path& path, std::string_view why) {
  return "the theme setting " + path.string() + " " + std::string(why) +
         "; the classic theme is used";
}

std::string_view Trimmed(std::string_view text) {
  const std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // For " print\n" first is 1 and the last kept index is 5, so the length is 5.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::optional<fs::path> ThemeSettingPath(const char* xdgConfigHome, const char* home) {
  const fs::path tail = fs::path("gyrograph") / "theme";
  if (xdgConfigHome != nullptr && fs::path(xdgConfigHome).is_absolute()) {
    return fs::path(xdgConfigHome) / tail;
  }
  if (home != nullptr && *home != '\0') return fs::path(home) / ".config" / tail;
  return std::nullopt;
}

ThemeSettingRead ReadThemeSetting(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  // Tested before error, because status can set error for a missing file too.
  if (status.type() == fs::file_type::not_found) return {};
  if (error) return {std::nullopt, Unused(path, "cannot be read (" + error.message() + ")")};
  if (!fs::is_regular_file(status)) return {std::nullopt, Unused(path, "is not a regular file")};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, Unused(path, "cannot be read")};
  // One byte over the limit is asked for: 64 bytes still go on to be parsed, a 65th shows the file
  // is too long.
  std::string text(kLongestSetting + 1, '\0');
  in.read(text.data(), kLongestSetting + 1);
  // A short file sets eofbit and failbit as a matter of course, so only badbit counts as a
  // failure.
  if (in.bad()) return {std::nullopt, Unused(path, "cannot be read")};
  text.resize(static_cast<std::size_t>(in.gcount()));
  const std::optional<Theme> theme =
      text.size() > static_cast<std::size_t>(kLongestSetting) ? std::nullopt
                                                               : ThemeFromWord(Trimmed(text));
  if (!theme) return {std::nullopt, Unused(path, "is damaged")};
  return {theme, ""};
}

std::string WriteThemeSetting(const fs::path& path, Theme theme) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const FileWriteResult written =
      WriteFileReplacing(path, std::string(ThemeWord(theme)) + "\n");
  if (written.written) return "";
  return "the theme setting " + path.string() + " cannot be written (" + written.reason + ")";
}

}  // namespace gyro
