/*
 * Checks how keyboard queries relate to polling, using a backend that puts one extended keystroke
 * into the shared key buffer on a chosen poll. Keyboard and backend hold the same buffer, so a key
 * becomes visible only after a query has polled. The backend must be connected to the buffer
 * before that poll comes, since it has nowhere to push the key until then.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace gyro {
namespace {

// Delivers the keystrokes 0 and 0x3B (F1) on the given poll.
class LateKeyBackend : public Backend {
 public:
  explicit LateKeyBackend(int arrivalPoll) : arrivalPoll_(arrivalPoll) {}
  void Connect(const Framebuffer&, KeyboardBuffer& keys) override { keys_ = &keys; }
  bool OpenScreen(std::string&) override { return true; }
  void CloseScreen() override {}
  bool MouseAttached() const override { return true; }
  void Poll() override {
    // The count goes up before the comparison, so polls are numbered from 1 and the key is pushed
    // just once.
    if (++polls == arrivalPoll_) keys_->PushScanCode(0x3B);
  }
  PointerSample Pointer() const override { return {}; }
  void WarpPointer(int, int) override {}
  void SetPointerShown(bool) override {}
  void Sleep(int) override {}

  int polls = 0;

 private:
  int arrivalPoll_;
  KeyboardBuffer* keys_ = nullptr;
};

TEST(KeyboardTest, KeyWaitingIsOnePollThenATest) {
  Framebuffer screen;
  KeyboardBuffer keys;
  LateKeyBackend backend(3);
  backend.Connect(screen, keys);
  Keyboard keyboard(backend, keys);
  EXPECT_FALSE(keyboard.KeyWaiting());
  EXPECT_FALSE(keyboard.KeyWaiting());
  EXPECT_TRUE(keyboard.KeyWaiting());  // the key arrived during this poll
  EXPECT_EQ(backend.polls, 3);
  EXPECT_TRUE(keyboard.KeyWaiting());  // testing does not take it
  EXPECT_EQ(keyboard.ReadKey(), 0);
  EXPECT_EQ(keyboard.ReadKey(), 0x3B);
  // Three polls up to the key's arrival, one for the repeated test and one for each of the two
  // reads make 6.
  EXPECT_EQ(backend.polls, 6);
  EXPECT_FALSE(keyboard.KeyWaiting());
}

TEST(KeyboardTest, ReadKeyPollsUntilAKeystrokeIsThere) {
  Framebuffer screen;
  KeyboardBuffer keys;
  LateKeyBackend backend(50);
  backend.Connect(screen, keys);
  Keyboard keyboard(backend, keys);
  EXPECT_EQ(keyboard.ReadKey(), 0);
  EXPECT_EQ(backend.polls, 50);
  EXPECT_EQ(keyboard.ReadKey(), 0x3B);
  // A read polls once even when its byte is already buffered.
  EXPECT_EQ(backend.polls, 51);
}

}  // namespace
}  // namespace gyro
