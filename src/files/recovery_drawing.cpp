#include "files/recovery_drawing.h"

#include <ctime>
#include <string>
#include <system_error>

#include "files/save_drawing.h"

namespace gyro {
namespace {

namespace fs = std::filesystem;

constexpr int kMostSameSecond = 100;

std::string DateAndTime(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::optional<fs::path> FreeName(const fs::path& folder, const std::string& stem) {
  for (int n = 1; n <= kMostSameSecond; ++n) {
    const std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
    const fs::path candidate = folder / ("RECOVERY-" + stem + suffix + ".GYR");
    std::error_code error;
    if (!fs::exists(fs::symlink_status(candidate, error))) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> RecoveryFolder(const char* xdgDataHome, const char* home) {
  if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
    return fs::path(xdgDataHome) / "gyrograph";
  }
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "gyrograph";
  return std::nullopt;
}

std::optional<fs::path> SaveRecoveryDrawing(Shell& shell, const fs::path& folder,
                                            std::chrono::system_clock::time_point now) {
  if (ListIsEmpty(shell.objectList)) return std::nullopt;
  Process& process = shell.platform().process;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    process.WriteLine("The figure was NOT saved: " + folder.string() + ": " + error.message());
    return std::nullopt;
  }
  const std::optional<fs::path> file = FreeName(folder, DateAndTime(now));
  if (!file) {
    process.WriteLine("The figure was NOT saved: no free file name in " + folder.string());
    return std::nullopt;
  }
  const FileWriteResult result = SaveDrawing(shell, file->string());
  if (!result.written) {
    process.WriteLine("The figure was NOT saved: " + file->string() + ": " + result.reason);
    return std::nullopt;
  }
  process.WriteLine("The figure was saved to " + file->string());
  return file;
}

}  // namespace gyro
