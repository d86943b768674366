/*
 * Saves the figure into the first folder that will take it. RecoveryFolders only builds the
 * ordered list; SaveRecoveryDrawing then prepares each folder, picks a free name and hands it to
 * SaveDrawing. A problem travels as text, where an empty text means success, and leads on to the
 * next folder.
 */
#include "files/recovery_drawing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>

#include "files/save_drawing.h"

namespace gyro {
namespace {

namespace fs = std::filesystem;

constexpr int kMostSameSecond = 100;
constexpr const char* kPrivateFolderPrefix = "gyrograph-";

std::string DateAndTime(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  // The text takes 15 characters and a terminator, as in "20240131-235959", well within the
  // buffer.
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::optional<fs::path> FreeName(const fs::path& folder, const std::string& stem) {
  // The first try has no suffix and the later ones run from -2 to -100, after which the folder
  // counts as failed.
  for (int n = 1; n <= kMostSameSecond; ++n) {
    const std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
    const fs::path candidate = folder / ("RECOVERY-" + stem + suffix + ".GYR");
    std::error_code error;
    // Looks at the entry itself and not at its target, so even a link that leads nowhere counts as
    // a taken name.
    if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
  }
  return std::nullopt;
}

// A variable that is set but empty is not absolute either, and so is treated like an unset one.
bool Absolute(const char* variable) {
  return variable != nullptr && fs::path(variable).is_absolute();
}

// A folder in the shared temporary folder is used only when it is this user's alone, so that
// nobody else can read the figure or put a link where it is to go.
std::string PrivateFolderProblem(const fs::path& folder) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0) return std::generic_category().message(errno);
  // Since lstat does not follow links, a link to a folder fails the first test. The mask 077 picks
  // the rights of group and others: mode 0700 leaves 0, while 0750 leaves 050 and is refused.
  if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
    return "it is not a folder of this user's alone";
  }
  return "";
}

// Why the folder cannot hold the recovery drawing, or nothing when it is ready.
std::string PrepareFolder(const RecoveryPlace& place) {
  const fs::path& folder = place.path;
  std::error_code error;
  if (place.privateToUser) {
    // A folder left by an earlier run is no error, but it must pass the same check as a new one,
    // as anybody could have made it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      return std::generic_category().message(errno);
    }
    return PrivateFolderProblem(folder);
  }
  // Makes missing parent folders as well, and an existing folder is not an error.
  fs::create_directories(folder, error);
  return error ? error.message() : "";
}

}  // namespace

std::optional<fs::path> RecoveryFolder(const char* xdgDataHome, const char* home) {
  if (Absolute(xdgDataHome)) return fs::path(xdgDataHome) / "gyrograph";
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "gyrograph";
  return std::nullopt;
}

std::vector<RecoveryPlace> RecoveryFolders(const char* xdgDataHome, const char* home,
                                            const fs::path& currentFolder,
                                            const char* temporaryFolder) {
  std::vector<RecoveryPlace> folders;
  auto add = [&folders](const fs::path& folder) {
    // With XDG_DATA_HOME unset, both look-ups below give the home's folder; it is then tried, and
    // reported, only once.
    const bool known = std::any_of(folders.begin(), folders.end(),
                                   [&folder](const RecoveryPlace& f) { return f.path == folder; });
    if (!known) folders.push_back({folder, false});
  };
  if (const auto data = RecoveryFolder(xdgDataHome, home)) add(*data);
  // Then the home's own data folder, when XDG_DATA_HOME named another.
  if (const auto homeData = RecoveryFolder(nullptr, home)) add(*homeData);
  if (!currentFolder.empty()) add(currentFolder);
  const fs::path temporary =
      Absolute(temporaryFolder) ? fs::path(temporaryFolder) : fs::path("/tmp");
  // Goes past the helper because it must carry the private mark, which makes PrepareFolder check
  // its owner and mode.
  folders.push_back({temporary / (kPrivateFolderPrefix + std::to_string(::geteuid())), true});
  return folders;
}

std::optional<fs::path> SaveRecoveryDrawing(Shell& shell,
                                            const std::vector<RecoveryPlace>& folders,
                                            std::chrono::system_clock::time_point now,
                                            std::ostream& problems) {
  if (ListIsEmpty(shell.objectList)) return std::nullopt;
  // Taken once, so the name has the same date and time in whichever folder it ends up.
  const std::string stem = DateAndTime(now);
  for (const RecoveryPlace& place : folders) {
    const fs::path& folder = place.path;
    std::string problem = PrepareFolder(place);
    std::optional<fs::path> file;
    if (problem.empty()) {
      file = FreeName(folder, stem);
      if (!file) problem = "no free file name";
    }
    if (problem.empty()) {
      // The free name was only looked up, not reserved, so the result of the write is what
      // decides.
      const FileWriteResult result = SaveDrawing(shell, file->string());
      if (result.written) {
        shell.platform().process.WriteLine("The figure was saved to " + file->string());
        return file;
      }
      problem = result.reason;
    }
    problems << "The figure was NOT saved in " << folder.string() << ": " << problem << "\n";
  }
  problems << "The figure could not be saved anywhere: it is lost.\n";
  // The run is about to end, so the lines are pushed out now.
  problems.flush();
  return std::nullopt;
}

}  // namespace gyro
