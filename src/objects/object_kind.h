#pragma once
// The kinds of construction object and their names, which are also words of the drawing file:
// the six of the figure, and the measurements, whose values follow from their parents.
#include <array>
#include <cstdint>
#include <string_view>

namespace gyro {

enum class ObjectKind : std::uint8_t {
  Point = 1,
  IdealPoint = 2,
  Line = 3,
  LineSeg = 4,
  Circle = 5,
  Ray = 6,
  // 7 and 8 are the codes of the object check's general and point-or-ideal-point modes.
  Angle = 9,
  LineAngle = 10,
  Triangle = 11,
  CircleSize = 12,
  Parallelism = 13,
};

// Indexed by the kind's value; an empty name is no kind (0 is the drawing-file reader's value
// for a name it does not know).
inline constexpr std::array<std::string_view, 14> KindNames = {
    "",      "Point",     "IdealPoint", "Line",       "LineSeg",    "Circle", "Ray", "", "",
    "Angle", "LineAngle", "Triangle",   "CircleSize", "Parallelism"};

inline constexpr bool IsMeasurement(ObjectKind kind) { return kind >= ObjectKind::Angle; }

inline std::string_view KindName(ObjectKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < KindNames.size() ? KindNames[index] : KindNames[0];
}

}  // namespace gyro
