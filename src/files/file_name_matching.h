#pragma once
// File names are matched without regard to case, as on the system the drawing files come
// from, since typed names arrive in capitals: TRIANGLE finds triangle.gyr. Every folder of a
// typed path is matched the same way. An exact match comes first; among names that differ
// only in case, the first in sorted order is taken.
#include <filesystem>
#include <string_view>

namespace gyro {

// The existing file the typed name stands for; a part that matches nothing is kept as
// typed, so a new file gets the name as typed (in the folders that were found).
std::filesystem::path MatchFileName(std::string_view typed);

// Whether the typed name stands for an existing regular file (links followed).
bool FileExists(std::string_view name);

// Whether the typed name stands for anything at all: a regular file, a folder, a pipe, a
// device (links followed). A name that is taken but no FileExists is not a regular file.
bool NameTaken(std::string_view name);

}  // namespace gyro
