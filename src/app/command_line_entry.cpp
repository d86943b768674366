/*
 * Parses the arguments, then either answers them itself or hands over to runInWindow. Help and
 * version go to standard output, mistakes and export problems to standard error. Only the Run
 * action leaves the switch; the other cases return their exit code.
 */
#include "app/command_line_entry.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program_identity.h"
#include "export/drawing_export.h"

namespace gyro {

int RunCommandLine(int argc, char** argv,
                   const std::function<int(const ProgramOptions&)>& runInWindow) {
  // With argc 0 the range must start at argv itself, or its start would lie past its end.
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
    case CommandAction::Export: {
      std::ostringstream problem;
      const int code =
          ExportDrawing(line.drawing, line.exportPath, line.format, line.scale, problem,
                        line.theme.value_or(Theme::Classic));
      // The text is printed as collected, with no newline added.
      if (!problem.str().empty()) std::cerr << kProgramName << ": " << problem.str();
      return code;
    }
    case CommandAction::Run:
      break;
  }
  ProgramOptions options;
  options.showTitlePage = line.showTitlePage;
  options.drawing = line.drawing;
  options.theme = line.theme;
  return runInWindow(options);
}

}  // namespace gyro
