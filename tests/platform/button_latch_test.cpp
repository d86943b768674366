#include "platform/button_latch.h"

#include <gtest/gtest.h>

#include <string>

namespace gyro {
namespace {

// A run as a string: 'D' press, 'U' release, 'p' a take of events, 'r' a read that finds
// the button down, 'o' one that finds it up.
void Replay(const std::string& steps) {
  ButtonLatch button;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps.substr(0, i + 1));
    switch (steps[i]) {
      case 'D': button.Change(true); break;
      case 'U': button.Change(false); break;
      case 'p': button.Advance(); break;
      case 'r': ASSERT_TRUE(button.Read()); break;
      case 'o': ASSERT_FALSE(button.Read()); break;
      default: FAIL() << "no such step";
    }
  }
}

TEST(ButtonLatchTest, EveryClickIsReadHoweverLateTheProgramLooks) {
  const char* runs[] = {
      "oDrrUo",         // held across reads, released when the release comes
      "DUpppppppprpo",  // a click within one take, read only much later: down once, then up
      "DUrrpo",         // read before any take: the release waits for the next one
      "DUrpoDUpprpo",   // two clicks far apart: both are seen
      "DUDUpppprpo",    // two clicks before any read: the program sees one
      "DUDUDUrpopopo",  // older clicks give way to the latest one
      "DrrrrUoo",       // a release after the press was read is seen at once
      "DrUpoDr",        // so is a press after the release was read
      "DrUDppoprrUo",   // a press while the release is still unread waits behind it
  };
  for (const char* run : runs) {
    SCOPED_TRACE(run);
    Replay(run);
  }
}

TEST(ButtonLatchTest, RepeatedChangesCountOnce) {
  Replay("DDDUUUprpoo");
  Replay("UUUoo");
}

}  // namespace
}  // namespace gyro
