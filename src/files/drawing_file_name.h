#pragma once
// The drawing-file extension: a name without a "." anywhere gets ".GYR", in capitals like
// the typed names, so that "fig" becomes FIG.GYR.
#include <string>
#include <string_view>

namespace gyro {

inline constexpr std::string_view kDrawingExtension = ".GYR";

inline bool HasExtension(std::string_view name) { return name.find('.') != std::string_view::npos; }

inline std::string WithDrawingExtension(std::string_view name) {
  std::string full(name);
  if (!HasExtension(name)) full += kDrawingExtension;
  return full;
}

}  // namespace gyro
