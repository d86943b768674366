#pragma once
// The whole program, from its entry to its end, on the platform it is given; answers the
// exit code. The window programs and the replay tools all run this.
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files/recovery_drawing.h"

#include "platform/platform.h"

namespace gyro {

struct Shell;

struct ProgramOptions {
  // With recovery folders, a run stopped from outside (the window closed, the display gone,
  // a signal) first saves the figure in the first of them that takes it, and ends with a
  // code that is not 0 when none did; the replay tools give none, so a script that runs out
  // leaves no file.
  std::vector<RecoveryPlace> recoveryFolders;
  // Where the folders that failed are reported.
  std::ostream* problems = &std::cerr;
  // Sees the program's record once the entry has wired it up, before anything runs, so that
  // tests can look at the figure the user builds.
  std::function<void(Shell&)> shellReady;
  // From the command line: whether the run begins with the title page, and the drawing
  // loaded once the working screen is up (none when empty).
  bool showTitlePage = true;
  std::string drawing;
  // The theme named on the command line; none: the window program's remembered one.
  std::optional<Theme> theme;
};

int RunGyrographProgram(Platform& platform, const ProgramOptions& options = {});

}  // namespace gyro
