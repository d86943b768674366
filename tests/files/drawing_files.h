#pragma once
// Files for the file tests: a folder of its own that a test works in, reading and writing
// whole files, and a known drawing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace gyro {

// A drawing of one free point named A at the centre, as the program writes it.
inline const std::string kOnePointDrawing =
    "Spacing and capitalization must be preserved when data are\r\n"
    "entered manually.\r\n"
    "------------------------------------------\r\n"
    "TYPE:          Point\r\n"
    "NAME:          A\r\n"
    "DEFINITION:    Coordinate\r\n"
    "COLOR:         Yellow\r\n"
    "PARENTS:\r\n"
    "               NONE\r\n"
    "RADIUS:        0.000\r\n"
    "THETA:         0.000\r\n";

// The two lines every drawing file begins with.
inline constexpr const char* kTypedHeader =
    "Spacing and capitalization must be preserved when data are\r\nentered manually.\r\n";

// A block as a user would type it: parents by name ("NONE" for none), then the values.
inline std::string TypedBlock(const std::string& kind, const std::string& name,
                              const std::string& definition,
                              const std::vector<std::string>& parents,
                              const std::vector<std::string>& values,
                              const std::string& end = "\r\n") {
  std::string text = "------------------------------------------" + end;
  text += "TYPE:          " + kind + end + "NAME:          " + name + end;
  text += "DEFINITION:    " + definition + end + "COLOR:         Lightred" + end + "PARENTS:" + end;
  if (parents.empty()) text += "               NONE" + end;
  for (const std::string& parent : parents) text += "               NAME: " + parent + end;
  const char* labels[] = {"RADIUS:        ", "THETA:         "};
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += std::string(values.size() == 1 && kind != "Circle" ? labels[1] : labels[i]) +
            values[i] + end;
  }
  return text;
}

// A fresh folder, made the current one for the test's life (each test runs in a process of
// its own), and removed afterwards.
class WorkFolder {
 public:
  WorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gyrograph-files-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~WorkFolder() {
    std::error_code error;
    std::filesystem::current_path(previous_, error);
    std::filesystem::remove_all(path_, error);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Empty when the texts are equal; otherwise the first line where they differ, so that a
// failure does not print two whole drawings.
inline std::string FirstDifference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return "";
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
  return "at byte " + std::to_string(at) + ": \"" + actual.substr(from, at - from + 30) +
         "\" where \"" + expected.substr(from, at - from + 30) + "\" was expected";
}

}  // namespace gyro
