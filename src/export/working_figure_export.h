#pragma once
// The picture of a figure that is on the working screen, as the --export run writes one: the
// figure is built again on a screen of its own from its drawing text, so that the menus and
// boxes around it stay out of the picture and the working screen is not touched.
#include <filesystem>

#include "export/picture_format.h"
#include "files/replacing_file_write.h"
#include "objects/object_list.h"
#include "platform/theme.h"

namespace gyro {

FileWriteResult ExportWorkingFigure(const ObjectList& objects, PictureFormat format, int scale,
                                    const Palette& palette, const std::filesystem::path& out);

}  // namespace gyro
