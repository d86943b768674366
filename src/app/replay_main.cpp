// The replay tools: the whole program on the scripted backend.
//   gyrograph-replay [--scale K] [--no-mouse] [--trace FILE] [--drawing FILE] SCRIPT
// --scale draws the screen at K times the resolution (0.5 to 8) for the shots.
// --drawing loads FILE once the working screen is up, as the window program loads the
// DRAWING named on its command line.
// Exit code: the program's own when it ends by itself, 0 when the script runs out first,
// 2 for bad arguments or a bad script (reported before anything runs).
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "app/gyrograph_program.h"
#include "app/trace_file.h"
#include "platform/platform.h"
#include "platform/replay_script.h"
#include "platform/scripted_backend.h"

namespace gyro {
namespace {

struct ReplayArguments {
  bool noMouse = false;
  bool traced = false;
  std::string tracePath;
  std::string scriptPath;
  std::string drawing;
  double scale = 1;
};

int Usage(const std::string& tool) {
  std::cerr << "usage: " << tool
            << " [--scale K] [--no-mouse] [--trace FILE] [--drawing FILE] SCRIPT\n";
  return 2;
}

bool ParseArguments(int argc, char** argv, ReplayArguments& arguments, std::string& problem) {
  bool haveScript = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument == "--no-mouse") {
      arguments.noMouse = true;
    } else if (!optionsEnded && argument == "--drawing") {
      if (i + 1 == argc) {
        problem = "--drawing needs a file name";
        return false;
      }
      arguments.drawing = argv[++i];
    } else if (!optionsEnded && argument == "--scale") {
      if (i + 1 == argc || !ParseScale(argv[i + 1], arguments.scale)) {
        problem = "--scale needs a scale from 0.5 to 8";
        return false;
      }
      ++i;
    } else if (!optionsEnded && argument == "--trace") {
      if (i + 1 == argc) {
        problem = "--trace needs a file name";
        return false;
      }
      arguments.traced = true;
      arguments.tracePath = argv[++i];
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      problem = "unknown option " + argument;
      return false;
    } else if (haveScript) {
      problem = "only one script can be replayed";
      return false;
    } else {
      arguments.scriptPath = argument;
      haveScript = true;
    }
  }
  if (!haveScript) problem = "no script given";
  return haveScript;
}

int Replay(int argc, char** argv) {
  const std::string tool =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "gyrograph-replay";
  ReplayArguments arguments;
  std::string problem;
  if (!ParseArguments(argc, argv, arguments, problem)) {
    std::cerr << tool << ": " << problem << "\n";
    return Usage(tool);
  }
  ReplayScript script;
  if (auto error = LoadReplayScript(arguments.scriptPath, script)) {
    std::cerr << tool << ": " << *error << "\n";
    return 2;
  }
  TraceFile trace;
  if (arguments.traced && !trace.Open(arguments.tracePath)) {
    std::cerr << tool << ": cannot write the trace file " << arguments.tracePath << "\n";
    return 2;
  }

  ScriptedBackend backend(std::move(script), !arguments.noMouse);
  backend.ReportShotFailuresTo(&std::cerr);
  backend.SetScale(arguments.scale);
  Platform platform(backend);
  if (arguments.traced) platform.trace = &trace;
  ProgramOptions options;
  options.drawing = arguments.drawing;
  return RunGyrographProgram(platform, options);
}

}  // namespace
}  // namespace gyro

int main(int argc, char** argv) { return gyro::Replay(argc, argv); }
