#pragma once
// The picture of a figure that is on the working screen, as the --export run writes one: the
// figure is built again on a screen of its own from its drawing text, so that the menus and
// boxes around it stay out of the picture and the working screen is not touched. A PNG is
// drawn at the resolution of the scale given, as a window at that scale draws the screen.
#include <filesystem>

#include "export/picture_format.h"
#include "files/replacing_file_write.h"
#include "objects/object_list.h"
#include "platform/theme.h"

namespace gyro {

FileWriteResult ExportWorkingFigure(const ObjectList& objects, PictureFormat format, double scale,
                                    const Palette& palette, const std::filesystem::path& out);

}  // namespace gyro
