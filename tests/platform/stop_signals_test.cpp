// The stop signals are held back while StopSignals lives and taken in one at a time; none of
// them ends the process meanwhile.
#include "platform/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace gyro {
namespace {

bool Blocked(int signal) {
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&mask, signal) == 1;
}

TEST(StopSignalsTest, ASignalSentIsTakenInOnceAndKillsNothing) {
  {
    StopSignals signals;
    EXPECT_EQ(signals.Take(), std::nullopt);
    for (int signal : {SIGHUP, SIGINT, SIGTERM}) {
      SCOPED_TRACE(signal);
      ASSERT_EQ(::kill(::getpid(), signal), 0);  // to the process, as a terminal sends it
      EXPECT_EQ(signals.Take(), signal);
      EXPECT_EQ(signals.Take(), std::nullopt);
    }
    EXPECT_TRUE(Blocked(SIGHUP));
  }
  // Afterwards the signals are as they were.
  EXPECT_FALSE(Blocked(SIGHUP));
  EXPECT_FALSE(Blocked(SIGTERM));
}

// One that was never taken in is dropped at the end, not acted on.
TEST(StopSignalsTest, ASignalNeverTakenInIsDroppedAtTheEnd) {
  EXPECT_EXIT(
      {
        { StopSignals signals; ::kill(::getpid(), SIGHUP); }
        std::_Exit(7);
      },
      ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace gyro
