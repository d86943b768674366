// The exit page sends questions and problems to a section of the README; that section must be
// there and say what to report and what to attach.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/exit_screens.h"

namespace gyro {
namespace {

TEST(ExitPageContactTest, TheSectionTheExitPageNamesIsInTheReadme) {
  std::string lines;
  for (const char* line : ExitPageContactLines()) lines += std::string(line) + " ";
  const std::size_t open = lines.find("README's section \"");
  ASSERT_NE(open, std::string::npos) << lines;
  const std::size_t start = open + std::string("README's section \"").size();
  const std::string section = lines.substr(start, lines.find('"', start) - start);

  const char* source = std::getenv("GYRO_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream file(std::filesystem::path(source) / "README.md");
  std::stringstream readme;
  readme << file.rdbuf();
  const std::string text = readme.str();
  const std::size_t heading = text.find("\n## " + section + "\n");
  ASSERT_NE(heading, std::string::npos) << "no section \"" << section << "\" in the README";
  const std::string body = text.substr(heading, text.find("\n## ", heading + 1) - heading);
  for (const char* expected : {"what you did", "what you expected", "what you saw", ".gyr"}) {
    EXPECT_NE(body.find(expected), std::string::npos) << expected;
  }
}

}  // namespace
}  // namespace gyro
