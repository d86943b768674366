/*
 * Turns the program's arguments into one CommandLine value and supplies the usage and help texts.
 * ParseCommandLine goes through the arguments once, left to right, and the first mistake ends the
 * parse with a record that carries its problem text. Small helpers check the option values and
 * answer nullopt for what they refuse, which the parser turns into a message. Rules that tie
 * options together are checked after the loop, since options may come in any order. Nothing is
 * printed and no file is opened here.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace gyro {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold for bytes above 127.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::optional<PictureFormat> FormatOf(std::string_view path) {
  const std::string lower = Lower(path);
  auto endsWith = [&lower](std::string_view end) {
    // Strictly longer, so a bare ".png" is refused, while "a.PNG" passes because the path was
    // lowered first.
    return lower.size() > end.size() &&
           lower.compare(lower.size() - end.size(), end.size(), end) == 0;
  };
  if (endsWith(".png")) return PictureFormat::Png;
  if (endsWith(".svg")) return PictureFormat::Svg;
  return std::nullopt;
}

std::optional<int> ScaleOf(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit, so "2x" parses as 2 but leaves
  // end short of the text's end and is refused. An overflowing number sets error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < kSmallestScale || value > kLargestScale) return std::nullopt;
  return value;
}

// Starts from a fresh CommandLine, so nothing parsed before the mistake reaches the caller.
CommandLine Mistake(std::string problem) {
  CommandLine line;
  line.action = CommandAction::Mistake;
  line.problem = std::move(problem);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool exporting = false;
  bool scaleGiven = false;
  bool optionsEnded = false;
  bool haveDrawing = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" is too short to be an option and counts as the drawing.
    const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
    if (!isOption) {
      if (haveDrawing) return Mistake("only one drawing can be named");
      line.drawing = argument;
      haveDrawing = true;
      continue;
    }
    // --name=value and --name value are the same.
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    std::optional<std::string> value;
    if (equals != std::string::npos) value = argument.substr(equals + 1);
    const bool takesValue = name == "--export" || name == "--scale" || name == "--theme";
    if (!takesValue && value) return Mistake(name + " takes no value");
    if (takesValue && !value) {
      if (i + 1 == arguments.size()) return Mistake(name + " needs a value");
      // Takes the next argument whatever it looks like, even one beginning with "-", and moves i
      // past it so that it is not read again as a drawing.
      value = arguments[++i];
    }

    if (argument == "--") {
      optionsEnded = true;
    } else if (name == "--help" || name == "-h") {
      line.action = CommandAction::Help;
      // Returns at once: a mistake before --help is still reported, one after it is never seen.
      return line;
    } else if (name == "--version") {
      line.action = CommandAction::Version;
      return line;
    } else if (name == "--no-title") {
      line.showTitlePage = false;
    } else if (name == "--export") {
      const auto format = FormatOf(*value);
      if (!format) return Mistake("--export writes a .png or an .svg file, not " + *value);
      exporting = true;
      line.exportPath = *value;
      line.format = *format;
    } else if (name == "--scale") {
      const auto scale = ScaleOf(*value);
      // The limits are spelled out here and in HelpText, so a change to kSmallestScale or
      // kLargestScale must be made there too.
      if (!scale) return Mistake("--scale takes a whole number from 1 to 8, not " + *value);
      scaleGiven = true;
      line.scale = *scale;
    } else if (name == "--theme") {
      line.theme = ThemeFromWord(Lower(*value));
      if (!line.theme) return Mistake("--theme is classic, contrast or print, not " + *value);
    } else {
      return Mistake("unknown option " + argument);
    }
  }
  // Only now is it known whether --export came, as "--scale 4 --export a.png d.gyr" is allowed.
  if (scaleGiven && !exporting) return Mistake("--scale is for --export");
  if (exporting) {
    if (!haveDrawing) return Mistake("--export needs the DRAWING to export");
    line.action = CommandAction::Export;
  }
  return line;
}

std::string UsageText(std::string_view program) {
  const std::string name(program);
  return "usage: " + name + " [--no-title] [DRAWING]\n" + "       " + name +
         " --export OUT.png|OUT.svg [--scale N] DRAWING\n" + "       " + name +
         " --help | --version\n";
}

std::string HelpText(std::string_view program) {
  return UsageText(program) +
         "\n"
         "Gyrograph builds figures of plane hyperbolic geometry in the conformal disk.\n"
         "\n"
         "  DRAWING            a drawing file (.gyr) to load once the working screen is up\n"
         "  --no-title         start without the title page\n"
         "  --export OUT       write the DRAWING as a picture and end, with no window:\n"
         "                     OUT.png as the working screen shows it, OUT.svg as\n"
         "                     vector geometry\n"
         "  --scale N          the PNG's pixels per screen pixel, 1 to 8 (default 2)\n"
         "  --theme THEME      the colours, in the window or the export: classic,\n"
         "                     contrast (high contrast) or print (light, for paper);\n"
         "                     the window remembers the last one chosen with F2,\n"
         "                     an export is classic unless told\n"
         "  --help             print this help and end\n"
         "  --version          print the version and end\n"
         "\n"
         "Exit codes of --export: 0 when OUT is written, 1 when the DRAWING cannot be\n"
         "read or OUT cannot be written. A mistake on the command line ends with 2.\n";
}

}  // namespace gyro
