#pragma once
// When the run is stopped from outside (the window closed, the display gone, a hang-up or
// termination signal) with a figure on the screen, the figure is not lost: it is saved to a
// new drawing file named with the date and time in the user's data folder, or failing that
// in the next folder of a list, and the file's path is written on the text screen (standard
// output). Each folder that fails is reported on the problems stream (standard error).
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "shell/shell_state.h"

namespace gyro {

struct RecoveryPlace {
  std::filesystem::path path;
  // Made for this user alone and used only while it is so (one in a shared folder).
  bool privateToUser = false;
  bool operator==(const RecoveryPlace&) const = default;
};

// $XDG_DATA_HOME/gyrograph (an absolute XDG_DATA_HOME only), else $HOME/.local/share/gyrograph;
// none when neither is set. The arguments are the two variables' values, or null.
std::optional<std::filesystem::path> RecoveryFolder(const char* xdgDataHome, const char* home);

// The folders tried, in order: $XDG_DATA_HOME/gyrograph (an absolute XDG_DATA_HOME only),
// $HOME/.local/share/gyrograph, the current folder (where the drawings are saved), and
// gyrograph-UID in the temporary folder ($TMPDIR when absolute, else /tmp), which only
// this user may enter. The arguments are the variables' values, or null.
std::vector<RecoveryPlace> RecoveryFolders(const char* xdgDataHome, const char* home,
                                            const std::filesystem::path& currentFolder,
                                            const char* temporaryFolder);

// Nothing for an empty drawing. A folder is made when missing; the file is named
// RECOVERY-YYYYMMDD-HHMMSS.GYR in local time, with -2, -3, ... added when that name is taken.
// Answers the file written, or none when no folder took it (the last problem line says so).
std::optional<std::filesystem::path> SaveRecoveryDrawing(
    Shell& shell, const std::vector<RecoveryPlace>& folders,
    std::chrono::system_clock::time_point now, std::ostream& problems);

}  // namespace gyro
