#pragma once
// Writes the picture of a figure drawn on the working screen's background: the PNG of the
// screen, or the SVG of the objects, both framed by what the screen shows. An existing file
// of that name is replaced completely or not at all.
#include <filesystem>

#include "display/display.h"
#include "export/picture_format.h"
#include "files/replacing_file_write.h"
#include "objects/object_list.h"
#include "platform/theme.h"

namespace gyro {

// How a PNG is drawn: the screen's own pixels, each a k x k block, or the screen drawn again
// at k times its resolution (as the window shows it at scale k).
enum class PngDrawing { ScreenPixels, AtResolution };

// The scale k is any the device screen draws at (0.5 to 8, not only whole numbers); another
// is refused with the reason.
FileWriteResult ExportFigure(Display& display, const ObjectList& objects, PictureFormat format,
                             double scale, const std::filesystem::path& out,
                             const Palette& palette = kPaletteRgb,
                             PngDrawing drawing = PngDrawing::ScreenPixels);

}  // namespace gyro
