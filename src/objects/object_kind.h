#pragma once
// The six kinds of construction object and their names, which are also words of the drawing file.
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
};

// Indexed by the kind's value; 0 is no kind (the drawing-file reader's value for a name it
// does not know).
inline constexpr std::array<std::string_view, 7> KindNames = {
    "", "Point", "IdealPoint", "Line", "LineSeg", "Circle", "Ray"};

inline std::string_view KindName(ObjectKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < KindNames.size() ? KindNames[index] : KindNames[0];
}

}  // namespace gyro
