#pragma once
// When the window is closed with a figure on the screen, the figure is not lost: it is saved
// to a new drawing file named with the date and time in the user's data folder, and the
// file's path is written on the text screen (standard output).
#include <chrono>
#include <filesystem>
#include <optional>

#include "shell/shell_state.h"

namespace gyro {

// $XDG_DATA_HOME/gyrograph (an absolute XDG_DATA_HOME only), else $HOME/.local/share/gyrograph;
// none when neither is set. The arguments are the two variables' values, or null.
std::optional<std::filesystem::path> RecoveryFolder(const char* xdgDataHome, const char* home);

// Nothing for an empty drawing. The folder is made when missing; the file is named
// RECOVERY-YYYYMMDD-HHMMSS.GYR in local time, with -2, -3, ... added when that name is taken.
// Answers the file written, or none (the reason is on the text screen).
std::optional<std::filesystem::path> SaveRecoveryDrawing(
    Shell& shell, const std::filesystem::path& folder, std::chrono::system_clock::time_point now);

}  // namespace gyro
