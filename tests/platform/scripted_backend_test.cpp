/*
 * Checks the backend that feeds a script to the platform's input code poll by poll. A poll keeps
 * the current step in force or, once its hold has run out, goes on to what follows; with nothing
 * left it throws ProgramStop. Reads through the mouse driver and the keyboard poll as well, so the
 * number and order of reads in a test decide which step is in force.
 */
#include "platform/scripted_backend.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/process.h"

namespace gyro {
namespace {

// The backend with the pieces of the platform that read input through it.
struct Rig {
  // The backend is declared before the mouse and the keyboard because both are built from it;
  // Connect runs once all members exist.
  explicit Rig(std::string_view script, bool mouse = true) : backend(script, mouse) {
    backend.Connect(screen, keys);
  }
  Framebuffer screen;
  KeyboardBuffer keys;
  ScriptedBackend backend;
  MouseDriver mouse{backend};
  Keyboard keyboard{backend, keys};
};

struct Seen {
  int x, y;
  bool left;
  bool operator==(const Seen&) const = default;
};

// What each poll shows of the pointer, polling until the script runs out.
std::vector<Seen> PollToEnd(Rig& rig) {
  std::vector<Seen> seen;
  try {
    // The poll that throws adds no entry. The limit keeps a script that never runs out from
    // hanging the test.
    for (int i = 0; i < 100000; ++i) {
      rig.backend.Poll();
      PointerSample p = rig.backend.Pointer();
      seen.push_back({p.x, p.y, p.left});
    }
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exitCode, 0);
    EXPECT_TRUE(stop.stoppedFromOutside);
  }
  return seen;
}

TEST(ScriptedBackendTest, EachStepIsSeenForTheHoldThenTheNextApplies) {
  // A step is held for the count in force when it applies, so hold 1 shortens only the last move.
  // wait brings its own count, and wait 0 takes no poll: 3 + 2 + 3 + 1 = 9 entries, and the tenth
  // poll throws but is counted.
  Rig rig("hold 3\nmove 10 20\nwait 2\nmove 30 40\nhold 1\nmove 50 60\nwait 0\n");
  std::vector<Seen> expected = {
      {10, 20, false}, {10, 20, false}, {10, 20, false},  // move held 3 polls
      {10, 20, false}, {10, 20, false},                   // wait 2
      {30, 40, false}, {30, 40, false}, {30, 40, false},  // move held 3 polls
      {50, 60, false},                                    // hold 1
  };
  EXPECT_EQ(PollToEnd(rig), expected);
  EXPECT_TRUE(rig.backend.ScriptUsedUp());
  EXPECT_EQ(rig.backend.PollCount(), expected.size() + 1);
}

TEST(ScriptedBackendTest, TheDefaultHoldIs200Polls) {
  Rig rig("move 1 2\nmove 3 4\n");
  std::vector<Seen> seen = PollToEnd(rig);
  ASSERT_EQ(seen.size(), 400u);
  EXPECT_EQ(seen[199], (Seen{1, 2, false}));
  EXPECT_EQ(seen[200], (Seen{3, 4, false}));
}

TEST(ScriptedBackendTest, ClickIsMoveDownUpEachHeld) {
  Rig rig("hold 2\nclick 100 50\n");
  std::vector<Seen> expected = {
      {100, 50, false}, {100, 50, false}, {100, 50, true},
      {100, 50, true},  {100, 50, false}, {100, 50, false},
  };
  EXPECT_EQ(PollToEnd(rig), expected);
}

TEST(ScriptedBackendTest, PointerStartsAtTheCentreWithButtonsUp) {
  // Poll 1 is the wait, and poll 2 applies "down right" for the default 200 polls. "down middle"
  // follows at poll 202, the last of the first loop, and "up right" at 402, within the second.
  Rig rig("wait 1\ndown right\ndown middle\nup right\n");
  rig.backend.Poll();
  PointerSample start = rig.backend.Pointer();
  EXPECT_EQ(start.x, 320);
  EXPECT_EQ(start.y, 240);
  EXPECT_FALSE(start.left || start.middle || start.right);
  EXPECT_TRUE(rig.mouse.ButtonDown(2));  // the poll that applies "down right"
  for (int i = 0; i < 200; ++i) rig.backend.Poll();
  EXPECT_TRUE(rig.mouse.ButtonDown(1));
  EXPECT_TRUE(rig.mouse.ButtonDown(2));
  for (int i = 0; i < 200; ++i) rig.backend.Poll();
  EXPECT_FALSE(rig.mouse.ButtonDown(2));
  EXPECT_TRUE(rig.mouse.ButtonDown(1));
}

TEST(ScriptedBackendTest, MovesAreLimitedByTheDriverAndTheProgramCanPlaceThePointer) {
  Rig rig("wait 1\nhold 1\nmove 700 -5\nmove 300 200\nwait 5\n");
  ASSERT_TRUE(rig.mouse.Reset());
  rig.backend.Poll();  // wait 1
  // This read polls and applies the move to (700, -5), whose X is limited to 639; the next read is
  // already one step further.
  EXPECT_EQ(rig.mouse.X(), 639);
  EXPECT_EQ(rig.mouse.Y(), 200);  // the move to (300, 200) applied at this poll
  rig.mouse.SetVerticalRange(250, 400);
  EXPECT_EQ(rig.mouse.Y(), 250);
  // The reads below fall within wait 5, so no scripted move replaces this position.
  rig.mouse.SetPosition(234, 250);
  EXPECT_EQ(rig.mouse.X(), 234);
  EXPECT_EQ(rig.mouse.Y(), 250);
}

TEST(ScriptedBackendTest, KeystrokesArriveWhenTheirStepApplies) {
  Rig rig("hold 10\nwait 3\nkey F1\ntype Ab\nkey Enter\n");
  // Three polls use up wait 3, and the fourth applies F1, held through poll 13. Each ReadKey polls
  // even when a code is waiting, which makes 6 after two reads. The text then comes at poll 14,
  // Enter at 24 and the stop at 34.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(rig.keyboard.KeyWaiting());
  EXPECT_TRUE(rig.keyboard.KeyWaiting());
  EXPECT_EQ(rig.keyboard.ReadKey(), 0);
  EXPECT_EQ(rig.keyboard.ReadKey(), 0x3B);
  EXPECT_EQ(rig.backend.PollCount(), 6u);
  // The whole text arrives at once, on the poll that applies "type".
  EXPECT_EQ(rig.keyboard.ReadKey(), 'A');
  EXPECT_EQ(rig.backend.PollCount(), 14u);
  EXPECT_EQ(rig.keyboard.ReadKey(), 'b');
  EXPECT_EQ(rig.keyboard.ReadKey(), 13);
  EXPECT_EQ(rig.backend.PollCount(), 24u);
  // Nothing more to read: the program is stopped once the last hold has run out.
  try {
    rig.keyboard.ReadKey();
    ADD_FAILURE() << "ReadKey returned after the script ran out";
  } catch (const ProgramStop& stop) {
    EXPECT_TRUE(stop.stoppedFromOutside);
  }
  EXPECT_EQ(rig.backend.PollCount(), 34u);
}

TEST(ScriptedBackendTest, AUsedUpScriptStopsEveryLaterPoll) {
  Rig rig("");
  for (int i = 0; i < 3; ++i) EXPECT_THROW(rig.backend.Poll(), ProgramStop);
  EXPECT_TRUE(rig.backend.ScriptUsedUp());
}

TEST(ScriptedBackendTest, ChecksAndAppendedStepsRunInOrderWithoutPolls) {
  Rig rig("hold 2\nmove 5 5\n");
  std::vector<std::uint64_t> checkedAt;
  // The check runs inside poll 3, which is already counted. The move it appends applies in that
  // same poll, still under hold 2.
  rig.backend.AppendCheck([&] {
    checkedAt.push_back(rig.backend.PollCount());
    rig.backend.Append("move 6 6");
  });
  std::vector<Seen> expected = {{5, 5, false}, {5, 5, false}, {6, 6, false}, {6, 6, false}};
  EXPECT_EQ(PollToEnd(rig), expected);
  EXPECT_EQ(checkedAt, std::vector<std::uint64_t>{3});
  EXPECT_THROW(rig.backend.Append("move 1"), std::invalid_argument);
  EXPECT_THROW(ScriptedBackend("wait\n"), std::invalid_argument);
}

TEST(ScriptedBackendTest, DelaysTakeNoTimeAndThePointerStateIsRecorded) {
  Rig rig("wait 1\n");
  ASSERT_TRUE(rig.mouse.Reset());
  EXPECT_FALSE(rig.backend.PointerShown());
  rig.mouse.Show();
  EXPECT_TRUE(rig.backend.PointerShown());
  // Sleep only adds up the time asked for, 1000 + 20, and does not advance the script.
  rig.backend.Sleep(1000);
  rig.backend.Sleep(20);
  EXPECT_EQ(rig.backend.SleptMilliseconds(), 1020);
  EXPECT_EQ(rig.backend.PollCount(), 0u);
}

TEST(ScriptedBackendTest, ScreenAndMouseCanBeMadeMissing) {
  Rig rig("wait 1\ndown left\n", /*mouse=*/false);
  std::string reason;
  EXPECT_TRUE(rig.backend.OpenScreen(reason));
  EXPECT_TRUE(rig.backend.ScreenOpen());
  rig.backend.CloseScreen();
  EXPECT_FALSE(rig.backend.ScreenOpen());
  rig.backend.MakeScreenUnavailable("no display");
  EXPECT_FALSE(rig.backend.OpenScreen(reason));
  EXPECT_EQ(reason, "no display");
  // Without a mouse, Reset fails, and the "down left" applied further down is not reported.
  EXPECT_FALSE(rig.mouse.Reset());
  rig.backend.Poll();
  EXPECT_FALSE(rig.mouse.ButtonDown(0));
}

// The palette colour of one pixel of a PNG file, or nothing when it cannot be read.
std::optional<std::uint32_t> PngPixel(const std::string& path, int x, int y) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Set after the header is read, because that call fills in the file's own format. It fixes the
  // three bytes per pixel used below.
  image.format = PNG_FORMAT_RGB;
  if (image.width != 640 || image.height != 480) {
    // Needed because this path leaves early; png_image_finish_read releases the image itself.
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  // Rows are packed without padding, so pixel (10, 20) starts at (20 * 640 + 10) * 3 = 38430.
  const png_byte* p = &rgb[(static_cast<std::size_t>(y) * 640 + x) * 3];
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

TEST(ScriptedBackendTest, ShotWritesTheScreenAsItIsWhenTheStepApplies) {
  const std::string first = testing::TempDir() + "scripted_shot_1.png";
  const std::string second = testing::TempDir() + "scripted_shot_2.png";
  const std::string unwritable = testing::TempDir() + "no/such/folder/x.png";
  Rig rig("hold 1\nmove 1 1\nshot " + first + "\nshot " + unwritable + "\nmove 2 2\nshot " +
          second + "\n");
  rig.mouse.Reset();
  rig.mouse.Show();  // the pointer is never part of a shot
  rig.screen.Set(10, 20, 4);
  rig.backend.Poll();  // move 1 1
  // The first shot is taken during the next poll, so it must show 14, neither the 4 set before nor
  // the 2 set after.
  rig.screen.Set(10, 20, 14);
  rig.backend.Poll();  // both shots, then move 2 2
  rig.screen.Set(10, 20, 2);
  EXPECT_THROW(rig.backend.Poll(), ProgramStop);  // the last shot
  EXPECT_EQ(PngPixel(first, 10, 20), kPaletteRgb[14]);
  EXPECT_EQ(PngPixel(first, 320, 240), kPaletteRgb[0]);
  EXPECT_EQ(PngPixel(second, 10, 20), kPaletteRgb[2]);
  // A shot that cannot be written is recorded by its path, and the script goes on to the later
  // steps.
  EXPECT_EQ(rig.backend.FailedShots(), std::vector<std::string>{unwritable});
  std::remove(first.c_str());
  std::remove(second.c_str());
}

}  // namespace
}  // namespace gyro
