#pragma once
// The line that names a parent in a drawing file. The reader takes the newest object of the
// name read so far; when that would be another object of the same name (a segment and the
// perpendicular bisector of it are both named after its ends), the line also says where the
// parent stands in the file, objects counted from 1 in file order:
//   "               NAME: ab                   OBJECT: 9"
// with the name padded to its full width, so that the number never reads as part of it.
#include <cstddef>
#include <string>
#include <string_view>

namespace gyro {

struct ParentReference {
  // The name as the line gives it: for a placed parent, padded with blanks to full width.
  std::string name;
  // The parent's place in the file, from 1; 0 when only the name is given.
  std::size_t place = 0;
};

std::string ParentLine(std::string_view name, std::size_t place = 0);
ParentReference ParentFromLine(const std::string& line);
// Whether an object of that name is the one the reference names.
bool NameFits(const ParentReference& reference, std::string_view objectName);

}  // namespace gyro
