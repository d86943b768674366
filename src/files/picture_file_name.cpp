/*
 * Chooses the picture format by extension: "fig.SVG" is SVG and "fig" becomes "fig.png".
 */
#include "files/picture_file_name.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace gyro {

bool NamesSvgPicture(const std::string& name) {
  std::string extension = std::filesystem::path(name).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

std::string PictureFileName(const std::string& typed) {
  // Any extension counts, so "fig.v2" is kept as typed and is written as PNG.
  if (std::filesystem::path(typed).has_extension()) return typed;
  return typed + ".png";
}

}  // namespace gyro
