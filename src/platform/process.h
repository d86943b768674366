#pragma once
// How the program ends: an exit action that runs however it ends, exit codes, and the
// text screen for start-up errors.
#include <functional>
#include <ostream>
#include <string>

namespace gyro {

// Thrown to end the program from anywhere; the program entry catches it, runs the exit
// action and returns the exit code. stoppedFromOutside is true when the user closed the
// window or a script ran out, rather than the program ending by itself.
struct ProgramStop {
  int exitCode = 0;
  bool stoppedFromOutside = false;
};

class Process {
 public:
  explicit Process(std::ostream& textScreen) : textScreen_(textScreen) {}

  void SetExitAction(std::function<void()> action) { exitAction_ = std::move(action); }
  // Runs the exit action once; later calls do nothing.
  void RunExitAction();

  [[noreturn]] void Halt(int exitCode);

  // A line on the text screen (standard output for the programs).
  void WriteLine(const std::string& text);

 private:
  std::ostream& textScreen_;
  std::function<void()> exitAction_;
};

}  // namespace gyro
