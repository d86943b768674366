#pragma once
// The --export run: the drawing file read onto a screen with no window, as the LOAD item
// reads it onto the working screen, and its picture written. A drawing that cannot be read
// is refused whole: a file that is missing, not a regular file, unreadable, not a drawing
// file (its first line is not the drawing header) or damaged (a block that could not be
// built), and so is an output that is the drawing itself under whatever name. Problems are
// reported on the stream given; nothing is written then.
#include <filesystem>
#include <ostream>
#include <string_view>

#include "export/picture_format.h"
#include "platform/theme.h"

namespace gyro {

// Answers the exit code: 0 when the picture is written, 1 otherwise.
int ExportDrawing(std::string_view drawing, const std::filesystem::path& out, PictureFormat format,
                  int scale, std::ostream& problems, Theme theme = Theme::Classic);

}  // namespace gyro
