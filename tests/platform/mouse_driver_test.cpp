/*
 * Checks the mouse driver against a backend that records warps, polls and visibility, and whose
 * pointer the tests move by hand. Showing and hiding are nested: hides add up and each needs its
 * own show, but shows beyond visible are not counted. Positions are held within the travel limits
 * both when read and when set. Input queries poll the backend once each, and with no mouse
 * attached the driver leaves the backend alone.
 */
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace gyro {
namespace {

// Records what the driver asks of it; the pointer is whatever the test puts there.
class RecordingBackend : public Backend {
 public:
  void Connect(const Framebuffer&, KeyboardBuffer&) override {}
  bool OpenScreen(std::string&) override { return true; }
  void CloseScreen() override {}
  bool MouseAttached() const override { return attached; }
  void Poll() override { ++polls; }
  PointerSample Pointer() const override { return pointer; }
  // The pointer moves as well as being logged, so a position read after a warp sees the new place.
  void WarpPointer(int x, int y) override {
    pointer.x = x;
    pointer.y = y;
    warps.push_back({x, y});
  }
  void SetPointerShown(bool isShown) override { shown = isShown; }
  void Sleep(int) override {}

  bool attached = true;
  int polls = 0;
  PointerSample pointer{100, 100, false, false, false};
  std::vector<std::pair<int, int>> warps;
  bool shown = true;
};

// The driver keeps to the backend it is given, so backend is declared first and is constructed
// before it. Each test gets a fresh pair.
class MouseDriverTest : public testing::Test {
 protected:
  RecordingBackend backend;
  MouseDriver driver{backend};
};

// The display layer's ShowPointer is 100 shows in a row.
void ForcedShow(MouseDriver& driver) {
  for (int i = 0; i < 100; ++i) driver.Show();
}

// The ranges are narrowed to 10 to 20 first; reading 639 and 479 afterwards shows that Reset
// widened them again.
TEST_F(MouseDriverTest, ResetHidesAndCentresWithTheWholeScreenAsRange) {
  driver.SetHorizontalRange(10, 20);
  driver.SetVerticalRange(10, 20);
  driver.Show();
  ASSERT_TRUE(driver.Reset());
  EXPECT_FALSE(driver.Visible());
  EXPECT_FALSE(backend.shown);
  ASSERT_EQ(backend.warps.size(), 1u);
  EXPECT_EQ(backend.warps[0], (std::pair<int, int>{320, 240}));
  EXPECT_EQ(driver.X(), 320);
  backend.pointer = {639, 479};
  EXPECT_EQ(driver.X(), 639);
  EXPECT_EQ(driver.Y(), 479);
  // Raw positions beyond the screen are clamped to its edges: -3 reads as 0 and 600 as 479.
  backend.pointer = {-3, 600};
  EXPECT_EQ(driver.X(), 0);
  EXPECT_EQ(driver.Y(), 479);
  // One show after the reset's hide makes the pointer visible.
  driver.Show();
  EXPECT_TRUE(driver.Visible());
  EXPECT_TRUE(backend.shown);
}

TEST_F(MouseDriverTest, ShowNeverRisesAboveVisible) {
  ASSERT_TRUE(driver.Reset());
  ForcedShow(driver);
  EXPECT_TRUE(driver.Visible());
  // Had the 100 shows counted past visible, this hide would leave the pointer shown.
  driver.Hide();
  EXPECT_FALSE(driver.Visible());
  EXPECT_FALSE(backend.shown);
}

TEST_F(MouseDriverTest, EachHideNeedsOneShow) {
  for (int hides : {1, 2, 10}) {
    // Resetting on each pass starts from a single hide, so hides left from the pass before cannot
    // add to the count.
    ASSERT_TRUE(driver.Reset());
    driver.Show();
    for (int i = 0; i < hides; ++i) driver.Hide();
    // One show short of the hides must leave the pointer hidden. With 2 hides, the first show
    // still leaves one outstanding and the second makes it visible.
    for (int i = 0; i < hides - 1; ++i) driver.Show();
    EXPECT_FALSE(driver.Visible()) << hides;
    EXPECT_FALSE(backend.shown) << hides;
    driver.Show();
    EXPECT_TRUE(driver.Visible()) << hides;
    EXPECT_TRUE(backend.shown) << hides;
  }
  // Ten hides, then the forced show.
  for (int i = 0; i < 10; ++i) driver.Hide();
  // A hundred shows outnumber the ten hides, so the pointer appears whatever the smaller depth
  // was.
  ForcedShow(driver);
  EXPECT_TRUE(driver.Visible());
}

TEST_F(MouseDriverTest, TravelLimitsApplyToReadsAndToSetPosition) {
  ASSERT_TRUE(driver.Reset());
  driver.SetHorizontalRange(100, 200);
  // The ends are put in order, so this means 50 to 300, as the cases below expect.
  driver.SetVerticalRange(300, 50);  // given the wrong way round
  struct Case {
    int rawX, rawY, x, y;
  };
  // Both limits are inclusive: 100 and 300 pass unchanged, while 99 and 301 are pulled in by one.
  for (const Case& c : {Case{150, 60, 150, 60}, Case{99, 49, 100, 50}, Case{201, 301, 200, 300},
                        Case{100, 300, 100, 300}, Case{-1000, 1000, 100, 300}}) {
    backend.pointer.x = c.rawX;
    backend.pointer.y = c.rawY;
    EXPECT_EQ(driver.X(), c.x) << c.rawX;
    EXPECT_EQ(driver.Y(), c.y) << c.rawY;
  }
  driver.SetPosition(234, 20);
  // The backend is given the clamped place: 234 comes down to 200 and 20 goes up to 50.
  EXPECT_EQ(backend.warps.back(), (std::pair<int, int>{200, 50}));
  driver.SetPosition(120, 250);
  EXPECT_EQ(backend.warps.back(), (std::pair<int, int>{120, 250}));
}

TEST_F(MouseDriverTest, EveryReadIsOnePollAndButtonsAreNumberedLeftMiddleRight) {
  ASSERT_TRUE(driver.Reset());
  // Counting starts after Reset, so polls made by it, if there are any, do not matter.
  backend.polls = 0;
  driver.X();
  driver.Y();
  EXPECT_EQ(backend.polls, 2);
  struct Case {
    bool left, middle, right;
  };
  for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
    backend.pointer.left = c.left;
    backend.pointer.middle = c.middle;
    backend.pointer.right = c.right;
    EXPECT_EQ(driver.ButtonDown(0), c.left);
    EXPECT_EQ(driver.ButtonDown(1), c.middle);
    EXPECT_EQ(driver.ButtonDown(2), c.right);
  }
  // Two position reads and three rounds of three button reads: 2 + 9 = 11.
  EXPECT_EQ(backend.polls, 11);
  // Show, hide and placing the pointer are not input queries.
  driver.Show();
  driver.Hide();
  driver.SetPosition(1, 1);
  driver.SetHorizontalRange(0, 639);
  EXPECT_EQ(backend.polls, 11);
}

TEST_F(MouseDriverTest, WithoutADriverNothingReachesTheBackend) {
  backend.attached = false;
  EXPECT_FALSE(driver.Installed());
  EXPECT_FALSE(driver.Reset());
  EXPECT_TRUE(backend.warps.empty());
  // The buttons are held down in the backend, so a false answer comes from the driver and not from
  // an idle mouse.
  backend.pointer.left = backend.pointer.right = true;
  EXPECT_FALSE(driver.ButtonDown(0));
  EXPECT_FALSE(driver.ButtonDown(2));
  // The flag is set to the opposite of what the next call would ask for, so finding it unchanged
  // shows that the call never arrived. The same is done for Hide below.
  backend.shown = false;
  ForcedShow(driver);
  EXPECT_FALSE(backend.shown);
  backend.shown = true;
  driver.Hide();
  EXPECT_TRUE(backend.shown);
}

}  // namespace
}  // namespace gyro
