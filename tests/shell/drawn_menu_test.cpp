#include "shell/drawn_menu.h"

#include <functional>
#include <string>
#include <vector>

#include "display/mouse_layer.h"
#include "display/text_box.h"
#include "shell_fixture.h"

namespace gyro {
namespace {

// The panel drawn at device scale 2, so that both screens are checked.
class DrawnMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    Start("wait 100000000");
    platform->device.SetScale(2);
    SetMessage(display(), "Point Name: A", MenuItem(1, shell->panel));
    ASSERT_TRUE(DrawMenuUnlessDrawn(display(), shell->panel, drawn));
  }

  // What DrawMenu itself would draw now adds nothing: every pixel of both screens already
  // has the value it ends with (on the way it clears and writes each box again), and it
  // leaves the colours and the pointer as they are.
  void ExpectAsIfDrawn() {
    const Framebuffer::Pixels screen = platform->framebuffer.pixels();
    const std::vector<std::uint8_t> device = DevicePixels();
    const int colour = graphics().GetColour();
    const bool shown = platform->mouse.Visible();
    DrawMenu(display(), shell->panel);
    EXPECT_TRUE(platform->framebuffer.pixels() == screen);
    EXPECT_TRUE(DevicePixels() == device);
    EXPECT_EQ(graphics().GetColour(), colour);
    EXPECT_EQ(platform->mouse.Visible(), shown);
  }
  std::vector<std::uint8_t> DevicePixels() const {
    const DeviceScreen& device = platform->device;
    const std::uint8_t* pixels = device.Pixels();
    return {pixels, pixels + static_cast<std::size_t>(device.Width()) * device.Height()};
  }

  DrawnMenu drawn;
};

TEST_F(DrawnMenuTest, NothingChangedDrawsNothingAndLeavesWhatDrawingWould) {
  graphics().SetColour(4);
  HidePointer(display());
  EXPECT_FALSE(DrawMenuUnlessDrawn(display(), shell->panel, drawn));
  EXPECT_TRUE(platform->mouse.Visible());
  // The same text set again is no change.
  SetMessage(display(), "Point Name: A", MenuItem(1, shell->panel));
  EXPECT_FALSE(DrawMenuUnlessDrawn(display(), shell->panel, drawn));
  ExpectAsIfDrawn();
}

TEST_F(DrawnMenuTest, AnyChangeOfTheMenuOrOfEitherScreenDrawsItAgain) {
  const TextBox& line = MenuItem(2, shell->panel);
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a pixel of the panel overdrawn",
       [&] { graphics().PutPixel(line.x + 3, line.y + 5, 14); }},
      {"a pixel far from the panel",
       [&] { graphics().PutPixel(5, 400, 14); }},
      {"a line's text", [&] { SetMessage(display(), "Radius:  0.500", MenuItem(2, shell->panel)); }},
      {"a text that wraps", [&] {
         SetMessage(display(), "Line Segment Name: ABCDEFGHIJKL", MenuItem(1, shell->panel));
       }},
      {"a line highlighted", [&] { SetHighlight(true, MenuItem(3, shell->panel)); }},
      {"another scale", [&] { platform->device.SetScale(1.5); }},
      {"another font size",
       [&] { graphics().SetTextStyle(Font::Small, TextDirection::Horizontal, 5); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    EXPECT_TRUE(DrawMenuUnlessDrawn(display(), shell->panel, drawn));
    // Boxes measured anew with other text settings are drawn once more in their new frames.
    bool drew = DrawMenuUnlessDrawn(display(), shell->panel, drawn);
    if (drew) drew = DrawMenuUnlessDrawn(display(), shell->panel, drawn);
    EXPECT_FALSE(drew);
    ExpectAsIfDrawn();
  }
}

TEST_F(DrawnMenuTest, ExclusiveOrModeAlwaysDraws) {
  graphics().SetWriteMode(WriteMode::ExclusiveOr);
  const std::uint64_t before = platform->framebuffer.version();
  EXPECT_TRUE(DrawMenuUnlessDrawn(display(), shell->panel, drawn));
  // The outlines toggled: drawing the menu did change the screen.
  EXPECT_NE(platform->framebuffer.version(), before);
  graphics().SetWriteMode(WriteMode::Copy);
}

}  // namespace
}  // namespace gyro
