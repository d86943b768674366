/*
 * Checks where the theme setting lies, and reads and writes it on the real file system. Each
 * fixture test gets a temporary folder of its own, in which Put and Held bypass the code under
 * test to plant and inspect the raw bytes of the file. Failures are expected as text: a read
 * returns a theme and a warning, and a write returns a warning that is empty on success.
 */
#include "app/theme_setting.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace gyro {
namespace {

namespace fs = std::filesystem;

struct ThemeSettingFixture : ::testing::Test {
  ThemeSettingFixture() {
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "gyrograph-theme-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
    // The gyrograph folder is not made here, so a write has to make it.
    setting = folder / "gyrograph" / "theme";
  }
  ~ThemeSettingFixture() override {
    // This overload reports a file system error through its argument instead of throwing it out of
    // the destructor.
    std::error_code error;
    fs::remove_all(folder, error);
  }
  void Put(const std::string& text) {
    fs::create_directories(setting.parent_path());
    std::ofstream(setting, std::ios::binary) << text;
  }
  std::string Held() const {
    std::ifstream in(setting, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder;
  fs::path setting;
};

TEST(ThemeSettingPathTest, TheConfigurationFolderElseTheHomesDotConfig) {
  // The first folder wins when both are usable.
  EXPECT_EQ(ThemeSettingPath("/x/conf", "/home/u"), fs::path("/x/conf/gyrograph/theme"));
  // A relative XDG_CONFIG_HOME is not a configuration folder.
  EXPECT_EQ(ThemeSettingPath("conf", "/home/u"), fs::path("/home/u/.config/gyrograph/theme"));
  EXPECT_EQ(ThemeSettingPath(nullptr, "/home/u"), fs::path("/home/u/.config/gyrograph/theme"));
  // An empty value counts as unset, just as a null one does; with neither folder there is no path
  // at all.
  EXPECT_EQ(ThemeSettingPath("", ""), std::nullopt);
  EXPECT_EQ(ThemeSettingPath(nullptr, nullptr), std::nullopt);
}

TEST_F(ThemeSettingFixture, NoSettingIsNoThemeAndNoWarning) {
  const ThemeSettingRead read = ReadThemeSetting(setting);
  EXPECT_EQ(read.theme, std::nullopt);
  EXPECT_EQ(read.warning, "");
}

TEST_F(ThemeSettingFixture, AWrittenThemeIsReadBackAndReplacedWhole) {
  EXPECT_EQ(WriteThemeSetting(setting, Theme::Print), "");  // the folders are made
  EXPECT_EQ(Held(), "print\n");
  EXPECT_EQ(ReadThemeSetting(setting).theme, Theme::Print);
  EXPECT_EQ(WriteThemeSetting(setting, Theme::Contrast), "");
  EXPECT_EQ(Held(), "contrast\n");
  // Nothing is left beside it: the new text went in by a rename.
  EXPECT_EQ(std::distance(fs::directory_iterator(setting.parent_path()), {}), 1);
  // Blanks and a carriage return around the name do not spoil it.
  Put("  classic \r\n");
  EXPECT_EQ(ReadThemeSetting(setting).theme, Theme::Classic);
}

TEST_F(ThemeSettingFixture, ADamagedSettingIsIgnoredWithOneLine) {
  // An empty file, an unknown name, two lines, a zero byte inside the name and an overlong text.
  // The length 6 is needed because a plain C string would end at the zero byte after "pri".
  const std::string damaged[] = {"", "dark\n", "print\nprint\n", std::string("pri\0nt", 6),
                                 std::string(200, 'c')};
  for (const std::string& text : damaged) {
    Put(text);
    const ThemeSettingRead read = ReadThemeSetting(setting);
    EXPECT_EQ(read.theme, std::nullopt) << text;
    EXPECT_EQ(read.warning, "the theme setting " + setting.string() +
                                " is damaged; the classic theme is used");
  }
}

TEST_F(ThemeSettingFixture, WhatIsNotAFileThatCanBeReadIsIgnoredWithOneLine) {
  fs::create_directories(setting);  // a folder in its place
  ThemeSettingRead read = ReadThemeSetting(setting);
  EXPECT_EQ(read.theme, std::nullopt);
  EXPECT_NE(read.warning.find("is not a regular file"), std::string::npos) << read.warning;
  EXPECT_EQ(read.warning.find('\n'), std::string::npos);
  // Nor is a pipe opened, which would wait for a writer.
  fs::remove(setting);
  // The kind of file has to be known before it is opened: a blocking open of a pipe for reading
  // waits until some process opens it for writing, and the test would hang.
  ASSERT_EQ(::mkfifo(setting.c_str(), 0600), 0);
  read = ReadThemeSetting(setting);
  EXPECT_EQ(read.theme, std::nullopt);
  EXPECT_NE(read.warning.find("is not a regular file"), std::string::npos) << read.warning;
}

TEST_F(ThemeSettingFixture, ASettingThatCannotBeWrittenSaysSoAndLeavesWhatIsThere) {
  // A folder that is not empty cannot be replaced by renaming a file over it, so the write must
  // fail.
  fs::create_directories(setting / "inside");
  const std::string warning = WriteThemeSetting(setting, Theme::Print);
  EXPECT_EQ(warning.rfind("the theme setting " + setting.string() + " cannot be written (", 0),
            0u)
      << warning;
  EXPECT_TRUE(fs::is_directory(setting / "inside"));
  // Its folder is a file.
  fs::remove_all(folder / "gyrograph");
  // With a plain file named gyrograph in the way, the folder for the setting cannot be made.
  std::ofstream(folder / "gyrograph") << "x";
  EXPECT_NE(WriteThemeSetting(setting, Theme::Print), "");
}

}  // namespace
}  // namespace gyro
