// The end-to-end replay scripts at device scales 1, 1.5 and 3: what the program does cannot
// depend on the scale, so the traces and the files it writes are the same, and all along
// the way the device screen shows what the logical screen does, block by block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/gyrograph_program.h"
#include "device_blocks.h"
#include "platform/device_image.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "platform/replay_script.h"
#include "platform/scripted_backend.h"
#include "recording_trace.h"

namespace gyro {
namespace {

struct ScaledRun {
  int exitCode = -1;
  std::vector<std::string> trace;
  std::map<std::string, std::string> files;  // what the run left in its folder, but its shots
  std::vector<std::string> shots;
  std::string mismatch;                      // the first block comparison that failed
  int comparisons = 0;
};

// About this many times along each script the device screen is compared with the logical one.
constexpr std::size_t kComparisons = 40;

ScaledRun RunAtScale(const std::string& name, double k) {
  ScaledRun run;
  ReplayScript loaded;
  const std::string path = std::string(GYRO_E2E_SCRIPTS) + "/" + name + ".txt";
  if (auto error = LoadReplayScript(path, loaded)) {
    ADD_FAILURE() << *error;
    return run;
  }
  Platform* platform = nullptr;
  RecordingTrace trace;
  ReplayScript script;
  const std::size_t every = std::max<std::size_t>(1, loaded.steps.size() / kComparisons);
  for (std::size_t i = 0; i < loaded.steps.size(); ++i) {
    // Shots are pictures at the run's scale; they are compared as the screen is, below.
    if (loaded.steps[i].kind == StepKind::Shot) run.shots.push_back(loaded.steps[i].file);
    script.steps.push_back(loaded.steps[i]);
    if (i % every != 0) continue;
    ScriptStep check;
    check.kind = StepKind::Check;
    const std::string picture = name + "-" + std::to_string(k);
    check.check = [&run, &platform, &trace, picture] {
      // From the working screen on, which reports to the trace: the title's lettering, three
      // copies of it a pixel apart, is finer than the comparison's reach.
      if (trace.lines.empty()) return;
      ++run.comparisons;
      if (!run.mismatch.empty()) return;
      run.mismatch = DeviceBlockMismatch(platform->framebuffer, platform->device);
      // GYRO_SCALE_PICTURES=FOLDER keeps both screens of the first mismatch, to look at.
      const char* pictures = std::getenv("GYRO_SCALE_PICTURES");
      if (!run.mismatch.empty() && pictures != nullptr) {
        const std::string stem = std::string(pictures) + "/" + picture;
        WritePng(ScreenImage(platform->framebuffer), stem + "-logical.png");
        WritePng(DeviceImage(platform->device, kPaletteRgb), stem + "-device.png");
      }
    };
    script.steps.push_back(std::move(check));
  }
  // A folder of this process's own: both builds' tests run at once.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("gyro-scale-" + name + "-" + std::to_string(k) + "-" +
                                        std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  {
    ScriptedBackend backend(std::move(script));
    backend.SetScale(k);
    std::ostringstream textScreen;
    Platform running(backend, textScreen);
    platform = &running;
    running.trace = &trace;
    run.exitCode = RunGyrographProgram(running, ProgramOptions{});
    EXPECT_EQ(running.device.Scale(), k);
    run.trace = trace.lines;
  }
  std::filesystem::current_path(home);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string file = std::filesystem::relative(entry.path(), folder).string();
    if (!entry.is_regular_file() ||
        std::find(run.shots.begin(), run.shots.end(), file) != run.shots.end()) {
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    run.files[file] = bytes.str();
  }
  std::filesystem::remove_all(folder);
  return run;
}

class ScaleReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(ScaleReplay, RunsAlikeAtEveryScaleAndTheDeviceShowsTheLogicalScreen) {
  const std::string name = GetParam();
  const ScaledRun one = RunAtScale(name, 1);
  ASSERT_FALSE(one.trace.empty());
  EXPECT_EQ(one.mismatch, "");  // at scale 1 the device screen is the logical one
  for (double k : {1.5, 3.0}) {
    SCOPED_TRACE(k);
    const ScaledRun scaled = RunAtScale(name, k);
    EXPECT_EQ(scaled.exitCode, one.exitCode);
    EXPECT_EQ(scaled.trace, one.trace);
    EXPECT_EQ(scaled.files, one.files);
    EXPECT_GT(scaled.comparisons, 0);
    EXPECT_EQ(scaled.mismatch, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScaleReplay,
                         ::testing::Values("title_group_quit", "point_groups",
                                           "empty_construction_groups", "transform_and_delete",
                                           "every_construction_item", "undo_redo",
                                           "measurements"));

}  // namespace
}  // namespace gyro
