#include "shell/key_pending.h"

#include "shell/screen_layout.h"
#include "shell_fixture.h"

namespace gyro {
namespace {

using KeyPendingTest = ShellTest;

TEST_F(KeyPendingTest, AnUnclaimedKeyWaitsInTheLatchForATestOfThatKey) {
  Start("type q");
  // Enter and Q share one keystroke in a pass: the Enter test takes it, the Q test claims it.
  EXPECT_FALSE(KeyPending(*shell, kKeyEnter));
  EXPECT_EQ(shell->PendingKey, 'Q');  // letters are held in capitals
  EXPECT_TRUE(KeyPending(*shell, kKeyQ));
  EXPECT_EQ(shell->PendingKey, kNoKeyPending);
  EXPECT_FALSE(KeyPending(*shell, kKeyQ));
}

TEST_F(KeyPendingTest, TheNextKeystrokeReplacesAnUnclaimedOne) {
  Start("type ab");
  EXPECT_FALSE(KeyPending(*shell, kKeyQ));  // A pending
  EXPECT_FALSE(KeyPending(*shell, kKeyQ));  // B replaced it
  EXPECT_FALSE(KeyPending(*shell, 'A'));
  EXPECT_TRUE(KeyPending(*shell, 'B'));
}

TEST_F(KeyPendingTest, AKeyWithoutCharacterIsTwoKeystrokes) {
  Start("key F1");
  EXPECT_FALSE(KeyPending(*shell, kKeyEnter));
  EXPECT_EQ(shell->PendingKey, 0);
  EXPECT_FALSE(KeyPending(*shell, kKeyEnter));
  EXPECT_EQ(shell->PendingKey, 0x3B);  // the scan code of F1
}

}  // namespace
}  // namespace gyro
