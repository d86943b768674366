#include "export/drawing_export.h"

#include <exception>
#include <string>
#include <system_error>

#include "export/figure_export.h"
#include "export/off_screen_program.h"
#include "files/drawing_file_layout.h"
#include "files/drawing_file_name.h"
#include "files/drawing_file_source.h"
#include "files/drawing_reader.h"
#include "files/file_name_matching.h"

namespace gyro {
namespace {

// Why the drawing cannot be exported, or nothing when its figure is now on the screen.
std::string ReadOntoScreen(Shell& shell, DrawingFileSource& source) {
  if (!source.Problem().empty()) return source.Problem();
  LineReader firstLine = source.Lines();
  if (firstLine.ReadLine() != kDrawingHeader1) {
    return firstLine.Error() != 0 ? std::generic_category().message(firstLine.Error())
                                  : "it is not a drawing file";
  }
  LineReader lines = source.Lines();
  const DrawingReadCounts counts =
      ReadDrawing(lines, shell.objectContext, shell.objectList, shell.namePool);
  if (lines.Error() != 0) return std::generic_category().message(lines.Error());
  if (counts.skipped > 0) {
    return "it is damaged: " + std::to_string(counts.skipped) + " of its " +
           std::to_string(counts.built + counts.skipped) + " objects cannot be built";
  }
  return "";
}

// Why the drawing named cannot be exported into out, or nothing when its figure is now on
// the screen.
std::string ExportProblem(Shell& shell, const std::string& name, const std::filesystem::path& out) {
  if (!FileExists(name)) {
    return NameTaken(name) ? "it is not a regular file" : "there is no such file";
  }
  DrawingFileSource source(MatchFileName(name));
  if (source.IsNamedBy(out)) {
    return "the picture would replace it (" + out.string() + " is the same file)";
  }
  return ReadOntoScreen(shell, source);
}

}  // namespace

int ExportDrawing(std::string_view drawing, const std::filesystem::path& out, PictureFormat format,
                  int scale, std::ostream& problems, Theme theme) {
  const std::string name = WithDrawingExtension(drawing);
  try {
    OffScreenProgram program;
    Shell* shell = program.shell.get();
    const std::string problem = ExportProblem(*shell, name, out);
    if (!problem.empty()) {
      problems << "cannot export " << drawing << ": " << problem << "\n";
      return 1;
    }
    const FileWriteResult written =
        ExportFigure(shell->display, shell->objectList, format, scale, out, ThemePalette(theme),
                     PngDrawing::AtResolution);
    if (!written.written) {
      problems << "cannot write " << out.string() << ": " << written.reason << "\n";
      return 1;
    }
    return 0;
  } catch (const ProgramStop&) {
    // The screen with no window asks for no input; if it ever did, it ends here.
    problems << "cannot export " << drawing << ": the screen could not be drawn\n";
  } catch (const std::exception& error) {
    problems << "cannot export " << drawing << ": " << error.what() << "\n";
  }
  return 1;
}

}  // namespace gyro
