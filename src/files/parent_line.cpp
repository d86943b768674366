/*
 * Writes and reads the two forms of a parent line, the name alone or the padded name with a place.
 * Place 0 stands for "no place" throughout, and anything malformed after the name falls back to
 * the first form.
 */
#include "files/parent_line.h"

#include "files/drawing_file_layout.h"
#include "objects/construction_object.h"

namespace gyro {
namespace {

constexpr std::string_view kPlaceLabel = " OBJECT: ";
// The label is expected at this fixed column and not searched for, so a name that contains the
// same text is not split.
constexpr std::size_t kPlaceStart = kParentLinePrefix.size() + kMaxNameLength;
// More digits than any drawing has objects; a longer number is not a place.
constexpr std::size_t kMaxPlaceDigits = 9;

std::string PaddedName(std::string_view name) {
  std::string padded = CutName(name);
  padded.append(kMaxNameLength - padded.size(), ' ');
  return padded;
}

// The place a line gives after the padded name, 0 when it gives none.
std::size_t PlaceFrom(const std::string& line) {
  if (line.size() <= kPlaceStart) return 0;
  const std::string_view rest = std::string_view(line).substr(kPlaceStart);
  if (rest.substr(0, kPlaceLabel.size()) != kPlaceLabel) return 0;
  const std::string_view digits = rest.substr(kPlaceLabel.size());
  if (digits.empty() || digits.size() > kMaxPlaceDigits) return 0;
  std::size_t place = 0;
  for (char digit : digits) {
    if (digit < '0' || digit > '9') return 0;
    // "12" gives 0 * 10 + 1 = 1, then 1 * 10 + 2 = 12.
    place = place * 10 + static_cast<std::size_t>(digit - '0');
  }
  return place;
}

}  // namespace

std::string ParentLine(std::string_view name, std::size_t place) {
  std::string line(kParentLinePrefix);
  if (place == 0) return line + std::string(name);
  return line + PaddedName(name) + std::string(kPlaceLabel) + std::to_string(place);
}

ParentReference ParentFromLine(const std::string& line) {
  const std::size_t start = kParentLinePrefix.size();
  const std::string value = line.size() > start ? line.substr(start) : std::string();
  const std::size_t place = PlaceFrom(line);
  if (place == 0) return {CutName(value), 0};
  // The padding is kept, because NameFits pads the object's name before comparing.
  return {value.substr(0, kMaxNameLength), place};
}

bool NameFits(const ParentReference& reference, std::string_view objectName) {
  if (reference.place == 0) return reference.name == objectName;
  // Names that differ only in trailing blanks fit alike here, while the place tells them apart.
  return reference.name == PaddedName(objectName);
}

}  // namespace gyro
