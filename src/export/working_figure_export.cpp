#include "export/working_figure_export.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "export/figure_export.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/line_reader.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "shell/shell_state.h"
#include "shell/start_graphics.h"
#include "shell/start_up.h"

namespace gyro {

FileWriteResult ExportWorkingFigure(const ObjectList& objects, PictureFormat format, int scale,
                                    const Palette& palette, const std::filesystem::path& out) {
  const std::string text = DrawingText(objects);
  std::size_t offset = 0;
  LineReader lines([&](char* buffer, std::size_t size) -> long {
    const std::size_t n = std::min(size, text.size() - offset);
    std::memcpy(buffer, text.data() + offset, n);
    offset += n;
    return static_cast<long>(n);
  });
  try {
    ScriptedBackend backend;
    std::ostringstream textScreen;
    Platform platform(backend, textScreen);
    auto shell = std::make_unique<Shell>(platform);
    StartGraphics(platform);
    ShowEmptyDisk(shell->display);
    const DrawingReadCounts counts =
        ReadDrawing(lines, shell->objectContext, shell->objectList, shell->namePool);
    if (counts.skipped > 0) {
      return {false, std::to_string(counts.skipped) + " objects could not be drawn again"};
    }
    return ExportFigure(shell->display, shell->objectList, format, scale, out, palette);
  } catch (const ProgramStop&) {
    return {false, "the picture could not be drawn"};
  } catch (const std::exception& error) {
    return {false, error.what()};
  }
}

}  // namespace gyro
