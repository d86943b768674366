#include "app/command_line_entry.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program_identity.h"

namespace gyro {

int RunCommandLine(int argc, char** argv,
                   const std::function<int(const ProgramStart&)>& runInWindow) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine line = ParseCommandLine(arguments);
  switch (line.action) {
    case CommandAction::Help:
      std::cout << HelpText(kProgramName);
      return 0;
    case CommandAction::Version:
      std::cout << kProgramName << " " << kProgramVersion << " (" << kRealTypeDescription << ")\n";
      return 0;
    case CommandAction::Mistake:
      std::cerr << kProgramName << ": " << line.problem << "\n" << UsageText(kProgramName);
      return 2;
    case CommandAction::Export:
      std::cerr << kProgramName << ": drawing files cannot be read by this build yet\n";
      return 1;
    case CommandAction::Run:
      break;
  }
  ProgramStart start;
  start.showTitlePage = line.showTitlePage;
  start.drawing = line.drawing;
  return runInWindow(start);
}

}  // namespace gyro
