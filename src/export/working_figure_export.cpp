/*
 * Turns the objects into drawing text, reads that into a fresh off-screen program and exports from
 * its display, with stops and standard exceptions returned as failed results.
 */
#include "export/working_figure_export.h"

#include <exception>
#include <string>

#include "export/figure_export.h"
#include "export/off_screen_program.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/line_reader.h"

namespace gyro {

FileWriteResult ExportWorkingFigure(const ObjectList& objects, PictureFormat format, double scale,
                                    const Palette& palette, const std::filesystem::path& out) {
  // Numbers pass through three decimals here: a free point's radius of 1.2346 is rebuilt as 1.235.
  const std::string text = DrawingText(objects);
  LineReader lines = LinesOfText(text);
  try {
    OffScreenProgram program;
    Shell* shell = program.shell.get();
    const DrawingReadCounts counts =
        ReadDrawing(lines, shell->objectContext, shell->objectList, shell->namePool);
    // One skipped object refuses the whole picture, since objects built on it are skipped too and
    // the figure would be incomplete.
    if (counts.skipped > 0) {
      return {false, std::to_string(counts.skipped) + " objects could not be drawn again"};
    }
    return ExportFigure(shell->display, shell->objectList, format, scale, out, palette,
                        PngDrawing::AtResolution);
  } catch (const ProgramStop&) {
    return {false, "the picture could not be drawn"};
  } catch (const std::exception& error) {
    return {false, error.what()};
  }
}

}  // namespace gyro
