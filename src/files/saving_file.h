#pragma once
// The hidden file a save is written to before it is renamed over its target, and the
// clean-up of such files left behind by saves that were killed half-way. The name is short
// and does not carry the target's, so that any legal target name can be saved: it holds the
// writer's process id, and the writer holds a lock on it for as long as it writes.
#include <filesystem>
#include <string>

namespace gyro {

// ".gyrograph-PID-RANDOM.saving", RANDOM in hexadecimal.
std::string SavingFileName(long pid, unsigned long long random);

// Creates a new saving file in the folder, locked by this process; answers its descriptor
// (the name in created), or -1 with errno set.
int CreateSavingFile(const std::filesystem::path& folder, std::filesystem::path& created);

// Removes the saving files in the folder whose writer is gone: the name has our shape, the
// process it names no longer runs, nobody holds its lock, and the file is a regular file
// of this user. Anything else is left alone; failures are not reported.
void RemoveStaleSavingFiles(const std::filesystem::path& folder);

}  // namespace gyro
