#include "platform/drawing_settle.h"

#include <gtest/gtest.h>

namespace gyro {
namespace {

using Clock = DrawingSettle::Clock;
using std::chrono::microseconds;

constexpr auto kFrame = microseconds(16667);

// Polls at the given times (microseconds) finding the given versions, then asks at `at`.
struct Case {
  const char* what;
  std::initializer_list<std::pair<long, std::uint64_t>> polls;
  long at;
  bool settled;
};

TEST(DrawingSettleTest, WaitsForAPauseInTheDrawingOrAFrame) {
  const Case cases[] = {
      {"nothing drawn since the first poll", {{0, 7}, {5000, 7}}, 5000, true},
      {"the first poll's screen was drawn before it", {{0, 7}}, 0, true},
      {"a change just seen", {{0, 1}, {20000, 2}}, 20000, false},
      {"a change a pause old", {{0, 1}, {20000, 2}}, 20500, true},
      {"just under a pause", {{0, 1}, {20000, 2}}, 20499, false},
      // A drag step's disk, then its readout drawn at once after it.
      {"a second change restarts the pause", {{0, 1}, {20000, 2}, {20300, 3}}, 20650, false},
      {"then a pause after it", {{0, 1}, {20000, 2}, {20300, 3}}, 20800, true},
      // A program that keeps drawing is still shown once a frame has passed.
      {"changes at every poll, under a frame",
       {{0, 1}, {1000, 2}, {1400, 3}, {1800, 4}, {2200, 5}, {2600, 6}}, 2600, false},
      {"changes at every poll, a frame long",
       {{0, 1}, {1000, 2}, {1400, 3}, {17400, 4}, {17667, 5}}, 17667, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawingSettle settle;
    const Clock::time_point start{};
    for (const auto& [time, version] : c.polls) settle.See(start + microseconds(time), version);
    EXPECT_EQ(settle.Settled(start + microseconds(c.at), kFrame), c.settled);
  }
}

TEST(DrawingSettleTest, WhatWasShownIsNoLongerWaitedFor) {
  DrawingSettle settle;
  const Clock::time_point start{};
  settle.See(start, 1);
  settle.See(start + microseconds(100), 2);
  ASSERT_FALSE(settle.Settled(start + microseconds(200), kFrame));
  settle.Shown();
  EXPECT_TRUE(settle.Settled(start + microseconds(200), kFrame));
  // The next change is waited for again, and its frame counts from when it was seen.
  settle.See(start + microseconds(10000), 3);
  EXPECT_FALSE(settle.Settled(start + microseconds(10400), kFrame));
  settle.See(start + microseconds(26000), 4);
  EXPECT_FALSE(settle.Settled(start + microseconds(26400), kFrame));
  EXPECT_TRUE(settle.Settled(start + microseconds(26667), kFrame));
}

}  // namespace
}  // namespace gyro
