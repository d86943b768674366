// Erasing text that reaches out of the disk: the screen, and the device screen at a scale
// where each pixel is many, must be exactly what the plain erase gives, which takes the whole
// box around the text and paints the blue back wherever the erase changed it outside the disk.
#include "display/disk_text_erase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "display/drawing_primitives.h"
#include "display/world_window.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "reference_raster.h"
#include "working_screen.h"

namespace gyro {
namespace {

constexpr int kBlue = 1;
constexpr int kYellow = 14;

struct Screen {
  explicit Screen(double k) {
    platform.device.SetScale(k);
    SetUpWorkingScreen(display);
    Graphics& graphics = platform.graphics;
    graphics.SetFillStyle(FillStyle::Solid, kBlue);
    graphics.Bar(0, 0, 639, 479);
    DrawDisk(display);
  }
  std::vector<std::uint8_t> DevicePixels() const {
    const DeviceScreen& device = platform.device;
    return {device.Pixels(),
            device.Pixels() + static_cast<std::size_t>(device.Width()) * device.Height()};
  }
  ScriptedBackend backend{std::string_view("wait 1")};
  Platform platform{backend};
  Display display{platform};
};

// The disk's rows as its outline gives them, for the plain erase.
struct Rows {
  explicit Rows(const Display& display)
      : left(kScreenHeight, kScreenWidth), right(kScreenHeight, -1) {
    const ExtComplex origin = ComplexZero<Real>();
    PixelList outline;
    reference::CirclePixels(ScreenXOf(display, origin), ScreenYOf(display, origin),
                            ScreenLength(display, Real(1)), outline);
    for (int pixel : outline) {
      const int x = pixel % kScreenWidth, y = pixel / kScreenWidth;
      left[y] = std::min(left[y], x);
      right[y] = std::max(right[y], x);
    }
  }
  bool Outside(int x, int y) const { return x < left[y] || x > right[y]; }
  std::vector<int> left, right;
};

void PlainEraseText(Display& display, const Rows& rows, int x, int y, const std::string& text) {
  Graphics& graphics = display.graphics();
  const int height = graphics.TextHeight(text);
  const ScreenRegion before = graphics.TakeRegion(x - 2, y - 2, x + graphics.TextWidth(text) + 2,
                                                  y + height + height / 2 + 2);
  graphics.WriteText(x, y, text);
  graphics.PaintChanged(before, kBlue, [&rows](int px, int py) { return rows.Outside(px, py); });
}

TEST(DiskTextEraseTest, TextAcrossTheRimIsErasedAsThePlainEraseDoes) {
  Screen erased(3), plain(3);
  const Rows rows(plain.display);
  const ExtComplex origin = ComplexZero<Real>();
  const int cx = ScreenXOf(plain.display, origin), cy = ScreenYOf(plain.display, origin);
  const int radius = ScreenLength(plain.display, Real(1));
  struct Place {
    int x, y;
  };
  // Labels of points all round the rim as a point places them, and text wholly inside the
  // disk, wholly outside it, and over the screen's edges.
  std::vector<Place> places;
  for (int degrees = 0; degrees < 360; degrees += 10) {
    const double t = degrees * std::numbers::pi / 180;
    const int x = cx + static_cast<int>(std::lround(radius * std::cos(t)));
    const int y = cy - static_cast<int>(std::lround(radius * std::sin(t)));
    places.push_back({x - 21, y - 10});
  }
  places.insert(places.end(), {{cx, cy - 40}, {5, 5}, {-6, 240}, {630, 470}, {cx - 8, -4}});
  for (Screen* screen : {&erased, &plain}) {
    Graphics& graphics = screen->platform.graphics;
    // Black outside the disk stays black where the erase meets it.
    graphics.SetColour(0);
    graphics.Line(0, cy - 4, 639, cy + 4);
    graphics.Line(cx - radius - 30, 0, cx + radius + 30, 479);
  }
  for (const Place& place : places) {
    SCOPED_TRACE(testing::Message() << "text at " << place.x << ", " << place.y);
    for (Screen* screen : {&erased, &plain}) {
      Graphics& graphics = screen->platform.graphics;
      graphics.SetColour(kYellow);
      graphics.WriteText(place.x, place.y, "Wg");
      graphics.SetColour(0);
    }
    EraseTextInDisk(erased.display, place.x, place.y, "Wg");
    PlainEraseText(plain.display, rows, place.x, place.y, "Wg");
    ASSERT_EQ(erased.platform.framebuffer.pixels(), plain.platform.framebuffer.pixels());
    ASSERT_EQ(erased.DevicePixels(), plain.DevicePixels());
  }
  // And every label is gone.
  int yellow = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      yellow += plain.platform.framebuffer.Get(x, y) == kYellow;
    }
  }
  EXPECT_EQ(yellow, 0);
}

}  // namespace
}  // namespace gyro
