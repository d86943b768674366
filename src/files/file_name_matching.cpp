/*
 * Resolves a typed path against the disk one part at a time: MatchName walks the parts,
 * MatchInFolder looks each one up in the folder matched so far, and IsKind decides whether a
 * candidate counts. FileExists and NameTaken resolve the name first and then test the result,
 * because an unmatched part comes back as typed and only the test tells whether it is there.
 */
#include "files/file_name_matching.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace gyro {
namespace {

namespace fs = std::filesystem;

// Folds A to Z only, so bytes outside ASCII must be equal, whatever the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

enum class Wanted { Folder, RegularFile, AnyEntry };

bool IsKind(const fs::path& path, Wanted wanted) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  switch (wanted) {
    case Wanted::Folder: return fs::is_directory(status);
    case Wanted::RegularFile: return fs::is_regular_file(status);
    case Wanted::AnyEntry: return fs::exists(status);
  }
  return false;
}

// The entry of the folder that matches the part, of the wanted kind; none when no entry does.
std::optional<fs::path> MatchInFolder(const fs::path& folder, const std::string& part,
                                      Wanted wanted) {
  const fs::path exact = folder / part;
  // Trying the name directly also finds an entry in a folder that may be entered but not listed.
  if (IsKind(exact, wanted)) return exact;
  std::error_code error;
  // An empty folder means the current one, and an iterator on an empty path would fail.
  fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
  if (error) return std::nullopt;
  std::optional<std::string> best;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (!SameIgnoringCase(name, part) || !IsKind(folder / name, wanted)) continue;
    // The listing order is unspecified, so the smallest name is kept: "ABC" wins over "Abc", as
    // 'B' sorts before 'b'.
    if (!best || name < *best) best = name;
  }
  if (!best) return std::nullopt;
  return folder / *best;
}

fs::path MatchName(std::string_view typed, Wanted last) {
  const fs::path path{std::string(typed)};
  std::vector<fs::path> parts(path.begin(), path.end());
  fs::path matched;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string part = parts[i].string();
    const bool isLast = i + 1 == parts.size();
    // The root, the folder names "." and "..", and the empty part after a trailing "/".
    if ((i == 0 && path.has_root_path()) || part.empty() || part == "." || part == "..") {
      matched /= parts[i];
      continue;
    }
    // Parts before the last must be folders, so a file of the same name is passed over.
    matched = MatchInFolder(matched, part, isLast ? last : Wanted::Folder).value_or(matched / part);
  }
  return matched;
}

}  // namespace

fs::path MatchFileName(std::string_view typed) { return MatchName(typed, Wanted::RegularFile); }

bool FileExists(std::string_view name) {
  if (name.empty()) return false;
  return IsKind(MatchFileName(name), Wanted::RegularFile);
}

bool NameTaken(std::string_view name) {
  if (name.empty()) return false;
  return IsKind(MatchName(name, Wanted::AnyEntry), Wanted::AnyEntry);
}

}  // namespace gyro
