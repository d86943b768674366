#include "platform/process.h"

#include <utility>

namespace gyro {

void Process::RunExitAction() {
  // Taken out first, so that an action that ends the program again cannot run twice.
  std::function<void()> action = std::move(exitAction_);
  exitAction_ = nullptr;
  if (action) action();
}

void Process::Halt(int exitCode) { throw ProgramStop{exitCode, false}; }

void Process::WriteLine(const std::string& text) { textScreen_ << text << '\n' << std::flush; }

}  // namespace gyro
