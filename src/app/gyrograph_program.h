#pragma once
// The whole program, from its entry to its end, on the platform it is given; answers the
// exit code. The window programs and the replay tools all run this.
#include <filesystem>
#include <optional>

#include "platform/platform.h"

namespace gyro {

// With a recovery folder, a run stopped from outside (the window closed) first saves the
// figure there; the replay tools give none, so a script that runs out leaves no file.
int RunGyrographProgram(Platform& platform,
                        const std::optional<std::filesystem::path>& recoveryFolder = std::nullopt);

}  // namespace gyro
