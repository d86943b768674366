// A file is replaced only by a complete new one; every failure leaves the old one as it was.
#include "files/replacing_file_write.h"

#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "files/saving_file.h"

#include "drawing_fixture.h"

namespace gyro {
namespace {

namespace fs = std::filesystem;

// The names in the folder, so that a test sees that nothing was left behind.
std::vector<std::string> Entries(const fs::path& folder = ".") {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplacingFileWriteTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  WorkFolder folder;
  ASSERT_TRUE(WriteFileReplacing("NEW.GYR", "one\r\n").written);
  EXPECT_EQ(FileText("NEW.GYR"), "one\r\n");
  ::chmod("NEW.GYR", 0640);
  ASSERT_TRUE(WriteFileReplacing("NEW.GYR", "two\r\n").written);
  EXPECT_EQ(FileText("NEW.GYR"), "two\r\n");
  EXPECT_EQ(fs::status("NEW.GYR").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Through a link, the file it points to is replaced and the link stays.
  fs::create_symlink("NEW.GYR", "LINK.GYR");
  ASSERT_TRUE(WriteFileReplacing("LINK.GYR", "three\r\n").written);
  EXPECT_TRUE(fs::is_symlink("LINK.GYR"));
  EXPECT_EQ(FileText("NEW.GYR"), "three\r\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"LINK.GYR", "NEW.GYR"}));
}

// Failures that hold for every user, root included (permission bits do not stop root).
TEST(ReplacingFileWriteTest, AFailureLeavesEverythingAsItWasAndSaysWhy) {
  WorkFolder folder;
  WriteText("PLAIN", "a plain file\r\n");
  fs::create_directories("FIG.GYR/inside");
  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"PLAIN/FIG.GYR", "Not a directory"},         // the folder is a file
      {"MISSING/FIG.GYR", "No such file or directory"},
      {"FIG.GYR", "Is a directory"},                // the rename cannot replace a folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const FileWriteResult result = WriteFileReplacing(c.path, "new\r\n");
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.reason, c.reason);
  }
  EXPECT_EQ(FileText("PLAIN"), "a plain file\r\n");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"FIG.GYR", "PLAIN"}));
  EXPECT_EQ(Entries("FIG.GYR"), (std::vector<std::string>{"inside"}));
}

void ExitZeroIfAFailedWriteLeavesTheOldFile() {
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{1000, 1000};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  const FileWriteResult result = WriteFileReplacing("FIG.GYR", std::string(5000, 'x'));
  const bool asItWas = FileText("FIG.GYR") == "old\r\n" && Entries().size() == 1;
  std::_Exit(!result.written && result.reason == "File too large" && asItWas ? 0 : 1);
}

// A write that fails half-way (here the file-size limit, which binds root as well) must not
// have touched the old file. Run in a child process, since the limit is the process's.
TEST(ReplacingFileWriteTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
  WorkFolder folder;
  WriteText("FIG.GYR", "old\r\n");
  EXPECT_EXIT(ExitZeroIfAFailedWriteLeavesTheOldFile(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(FileText("FIG.GYR"), "old\r\n");
}

// A pipe or a device in the target's place, directly or through a link, is not a file to
// replace: the rename would put a plain file where the device was. The device is a node of
// the test's own (where it can be made), so that a fault cannot replace one of the system.
TEST(ReplacingFileWriteTest, APipeOrADeviceIsRefusedAndStaysWhereItWas) {
  WorkFolder folder;
  ASSERT_EQ(::mkfifo("PIPE.GYR", 0644), 0);
  fs::create_symlink("PIPE.GYR", "TO-PIPE.GYR");
  std::vector<std::string> targets = {"PIPE.GYR", "TO-PIPE.GYR"};
  const bool device = ::mknod("NULL", S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (device) {
    fs::create_symlink("NULL", "TO-DEVICE.GYR");
    targets.push_back("TO-DEVICE.GYR");
  }
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    const FileWriteResult result = WriteFileReplacing(target, "new\r\n");
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.reason, "Not a regular file");
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status("PIPE.GYR")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("TO-PIPE.GYR")));
  if (device) {
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status("NULL")));
    targets.push_back("NULL");
  }
  std::sort(targets.begin(), targets.end());
  EXPECT_EQ(Entries(), targets);
}

TEST(ReplacingFileWriteTest, ATargetNameOfTheLongestLegalLengthIsWritten) {
  WorkFolder folder;
  const std::string name = std::string(255 - 4, 'L') + ".GYR";
  const FileWriteResult result = WriteFileReplacing(name, "long\r\n");
  EXPECT_TRUE(result.written) << result.reason;
  EXPECT_EQ(FileText(name), "long\r\n");
}

// The id of a process that has ended.
long EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// A save killed half-way leaves its hidden file; the next write into the folder removes it,
// but never one whose writer may still be at work, nor anything that is not ours.
TEST(ReplacingFileWriteTest, TheNextWriteRemovesWhatKilledSavesLeftAndNothingElse) {
  WorkFolder folder;
  const long ended = EndedProcess();
  const std::string stale = SavingFileName(ended, 0xabc);
  const std::string staleOfOurId = SavingFileName(::getpid(), 0x1);
  const std::string locked = SavingFileName(ended, 0xdef);
  const std::string running = SavingFileName(::getppid(), 0x2);  // alive, though not locked
  const std::string notOurs = ".gyrograph-" + std::to_string(ended) + "-xyz.saving";
  const std::string linked = SavingFileName(ended, 0x3);
  for (const std::string& name : {stale, staleOfOurId, locked, running, notOurs}) {
    WriteText(name, std::string(1000, 'x'));
  }
  WriteText("KEEP", "kept\r\n");
  fs::create_symlink("KEEP", linked);
  // A writer at work: it holds the lock on its file.
  const int writer = ::open(locked.c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  ASSERT_TRUE(WriteFileReplacing("FIG.GYR", "new\r\n").written);
  std::vector<std::string> expected = {"FIG.GYR", "KEEP", linked, locked, notOurs, running};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(FileText("KEEP"), "kept\r\n");
  ::close(writer);
}

}  // namespace
}  // namespace gyro
