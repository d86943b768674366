/*
 * Checks how a program ends and what it prints: the exit action runs at most once, Halt leaves by
 * throwing ProgramStop, and lines go to the stream given to the constructor.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gyro {
namespace {

TEST(Process, ExitActionRunsOnceEvenWhenItEndsTheProgramAgain) {
  std::ostringstream text;
  Process process(text);
  int runs = 0;
  process.SetExitAction([&] {
    ++runs;
    // Calls back in while the action is still running: unless it counts as used before it starts,
    // this recurses without end.
    process.RunExitAction();
  });
  process.RunExitAction();
  process.RunExitAction();
  EXPECT_EQ(runs, 1);
  Process withoutAction(text);
  withoutAction.RunExitAction();  // nothing installed: nothing happens
}

TEST(Process, HaltStopsTheProgramWithItsExitCode) {
  std::ostringstream text;
  Process process(text);
  try {
    process.Halt(1);
    FAIL() << "Halt returned";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exitCode, 1);
    EXPECT_FALSE(stop.stoppedFromOutside);
  }
}

TEST(Process, LinesGoToTheTextScreen) {
  std::ostringstream text;
  Process process(text);
  process.WriteLine("Graphics error: x");
  process.WriteLine("Program terminated.");
  EXPECT_EQ(text.str(), "Graphics error: x\nProgram terminated.\n");
}

}  // namespace
}  // namespace gyro
