#pragma once
// The command line of gyrograph and gyrograph-x87:
//   PROGRAM [--no-title] [DRAWING]
//   PROGRAM --export OUT.png|OUT.svg [--scale N] DRAWING
//   PROGRAM --help | --version
// Both of the first two also take --theme THEME. Options may come in any order before or
// after the drawing; "--" ends them, so that a drawing whose name begins with "-" can be named.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/picture_format.h"
#include "platform/theme.h"

namespace gyro {

enum class CommandAction { Run, Export, Help, Version, Mistake };

struct CommandLine {
  CommandAction action = CommandAction::Run;
  bool showTitlePage = true;
  std::string drawing;  // empty when none was named
  std::string exportPath;
  PictureFormat format = PictureFormat::Png;
  int scale = 2;
  std::optional<Theme> theme;  // none: the window's remembered one, the classic for --export
  std::string problem;  // what is wrong, for Mistake
};

inline constexpr int kSmallestScale = 1;
inline constexpr int kLargestScale = 8;

// The arguments after the program's own name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The short usage for standard error, and the whole help for --help.
std::string UsageText(std::string_view program);
std::string HelpText(std::string_view program);

}  // namespace gyro
