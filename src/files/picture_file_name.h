#pragma once
// The file a typed name exports the figure's picture to: a name ending in ".svg" (any case)
// is an SVG file, any other a PNG file, with ".png" added when the name has no extension.
#include <string>

namespace gyro {

std::string PictureFileName(const std::string& typed);
bool NamesSvgPicture(const std::string& name);

}  // namespace gyro
