// The device screen: every primitive drawn at a scale, exact exclusive-or and erasing at
// every scale, agreement with the logical screen block by block, and drawing again at
// another scale as if drawn there from the start.
#include "platform/device_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "device_blocks.h"
#include "graphics_fixture.h"
#include "platform/graphics.h"

namespace gyro {
namespace {

struct DeviceFixture {
  explicit DeviceFixture(double k) : device(screen), graphics(screen, backend, EmbeddedFonts(), &device) {
    device.SetScale(k);
    graphics.Start();
  }
  std::vector<std::uint8_t> Pixels() const {
    return {device.Pixels(), device.Pixels() + static_cast<std::size_t>(device.Width()) * device.Height()};
  }
  Framebuffer screen;
  ScreenOnlyBackend backend;
  DeviceScreen device;
  Graphics graphics;
};

struct Primitive {
  const char* name;
  bool onScreen;  // whether any of it can be seen
  std::function<void(Graphics&)> draw;
  // Touches each of its pixels once, as an outline does: not a fill, nor a polyline, whose
  // lines meet.
  bool once = true;
};

const std::vector<Primitive>& Primitives() {
  static const std::vector<Primitive> table = {
      {"flat line", true, [](Graphics& g) { g.Line(20, 30, 600, 90); }},
      {"steep line", true, [](Graphics& g) { g.Line(300, 5, 280, 470); }},
      {"diagonal line", true, [](Graphics& g) { g.Line(10, 10, 400, 400); }},
      {"one-pixel line", true, [](Graphics& g) { g.Line(100, 100, 100, 100); }},
      {"line from far off", true, [](Graphics& g) { g.Line(-2000000000, -7, 2000000000, 300); }},
      {"line on the screen's edge", true, [](Graphics& g) { g.Line(0, 0, 639, 0); }},
      {"line wholly off", false, [](Graphics& g) { g.Line(-500, -20, 900, -30); }},
      {"precise polyline", true,
       [](Graphics& g) {
         const ScreenPoint points[] = {{50, 400, 50.4, 399.7}, {200, 350, 199.6, 350.2},
                                       {320, 240, 320.49, 240.49}};
         g.Polyline(points, 3);
       },
       false},
      {"precise line far off", true,
       [](Graphics& g) {
         const ScreenPoint points[] = {{-1000000, 240, -1e6, 240.3}, {320, 100, 320.2, 99.8}};
         g.Polyline(points, 2);
       }},
      {"circle", true, [](Graphics& g) { g.Circle(320, 240, 200); }},
      {"small circle", true, [](Graphics& g) { g.Circle(30, 40, 3); }},
      {"circle of radius 0", true, [](Graphics& g) { g.Circle(200, 200, 0); }},
      {"circle clipped", true, [](Graphics& g) { g.Circle(630, 470, 60); }},
      {"huge circle from far off", true, [](Graphics& g) { g.Circle(-1000000, 240, 1000300); }},
      {"precise circle", true, [](Graphics& g) { g.Circle({320, 240, 320.2, 239.8}, 229, 229.2); }},
      {"ellipse arc", true, [](Graphics& g) { g.EllipseArc(320, 240, 30, 250, 150, 90); }},
      {"ellipse arc across 0", true, [](Graphics& g) { g.EllipseArc(100, 380, 300, 45, 80, 80); }},
      {"ellipse arc clipped", true, [](Graphics& g) { g.EllipseArc(-20, 240, 0, 360, 100, 200); }},
      {"rectangle", true, [](Graphics& g) { g.Rectangle(40, 50, 300, 200); }},
      {"rectangle partly off", true, [](Graphics& g) { g.Rectangle(-100, 400, 700, 900); }},
      {"filled ellipse", true, [](Graphics& g) { g.FillEllipse(400, 300, 120, 60); }, false},
  };
  return table;
}

const std::vector<double>& Scales() {
  static const std::vector<double> scales = {1.5, 2.25, 3};
  return scales;
}

// Something on the screen first, so that exclusive-or meets more than the background.
void DrawScene(Graphics& graphics, FillStyle style = FillStyle::HeavyCrossHatch) {
  graphics.SetWriteMode(WriteMode::Copy);
  graphics.SetFillStyle(style, 3);
  graphics.Bar(10, 10, 300, 200);
  graphics.SetColour(12);
  graphics.Circle(320, 240, 150);
  graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  graphics.WriteText(40, 300, "Exclusive OR");
}

std::set<int> ChangedPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  std::set<int> changed;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) changed.insert(static_cast<int>(i));
  }
  return changed;
}

TEST(DeviceScreen, ExclusiveOrTouchesEachPixelOnceAndTwiceRestores) {
  for (double k : Scales()) {
    for (const Primitive& primitive : Primitives()) {
      SCOPED_TRACE(std::string(primitive.name) + " at scale " + std::to_string(k));
      // The primitive's own pixels, copied on a clear screen.
      DeviceFixture alone(k);
      alone.graphics.SetColour(14);
      primitive.draw(alone.graphics);
      const std::set<int> own = ChangedPixels(DeviceFixture(k).Pixels(), alone.Pixels());
      EXPECT_EQ(!own.empty(), primitive.onScreen);

      DeviceFixture f(k);
      DrawScene(f.graphics);
      const std::vector<std::uint8_t> before = f.Pixels();
      f.graphics.SetWriteMode(WriteMode::ExclusiveOr);
      f.graphics.SetColour(14);
      primitive.draw(f.graphics);
      if (!primitive.once) continue;
      EXPECT_EQ(ChangedPixels(before, f.Pixels()), own) << "a pixel flipped twice or not at all";
      primitive.draw(f.graphics);
      EXPECT_TRUE(f.Pixels() == before);
    }
  }
}

TEST(DeviceScreen, RedrawingInTheBackgroundErases) {
  for (double k : Scales()) {
    for (const Primitive& primitive : Primitives()) {
      SCOPED_TRACE(std::string(primitive.name) + " at scale " + std::to_string(k));
      DeviceFixture f(k);
      const std::vector<std::uint8_t> clear = f.Pixels();
      f.graphics.SetColour(10);
      primitive.draw(f.graphics);
      f.graphics.SetColour(0);
      f.graphics.SetFillStyle(FillStyle::Solid, 0);
      primitive.draw(f.graphics);
      EXPECT_TRUE(f.Pixels() == clear);
    }
  }
}

TEST(DeviceScreen, EveryPrimitiveLiesWhereTheLogicalOneDoes) {
  for (double k : Scales()) {
    for (const Primitive& primitive : Primitives()) {
      SCOPED_TRACE(std::string(primitive.name) + " at scale " + std::to_string(k));
      DeviceFixture f(k);
      f.graphics.SetColour(14);
      f.graphics.SetFillStyle(FillStyle::Solid, 5);
      primitive.draw(f.graphics);
      EXPECT_EQ(DeviceBlockMismatch(f.screen, f.device), "");
    }
  }
}

TEST(DeviceScreen, MisplacedOrLeftOverDrawingFailsTheBlockComparison) {
  // The comparison itself: a line a few pixels off on the device, or left behind there, is
  // caught.
  DeviceFixture f(3);
  f.graphics.SetColour(14);
  f.graphics.Line(20, 30, 600, 30);
  EXPECT_EQ(DeviceBlockMismatch(f.screen, f.device), "");
  DeviceFixture off(3);
  off.graphics.SetColour(14);
  off.graphics.Line(20, 34, 600, 34);
  EXPECT_NE(DeviceBlockMismatch(f.screen, off.device), "");
  DeviceFixture leftOver(3);
  leftOver.graphics.SetColour(14);
  leftOver.graphics.Line(20, 30, 600, 30);
  leftOver.graphics.Line(20, 200, 600, 300);
  EXPECT_NE(DeviceBlockMismatch(f.screen, leftOver.device), "");
}

TEST(DeviceScreen, AtScaleOneIsTheLogicalScreen) {
  DeviceFixture f(1);
  DrawScene(f.graphics);
  ASSERT_EQ(f.device.Width(), kScreenWidth);
  ASSERT_EQ(f.device.Height(), kScreenHeight);
  EXPECT_TRUE(std::equal(f.screen.pixels().begin(), f.screen.pixels().end(), f.device.Pixels()));
}

TEST(DeviceScreen, SizeFollowsTheScaleWithinItsLimits) {
  DeviceFixture f(1);
  const struct {
    double asked, scale;
    int width, height;
  } cases[] = {{1.5, 1.5, 960, 720}, {2.13, 2.13, 1363, 1022}, {0.1, 0.5, 320, 240},
               {100, 8, 5120, 3840}, {NAN, 8, 5120, 3840}};
  for (const auto& c : cases) {
    f.device.SetScale(c.asked);
    EXPECT_EQ(f.device.Scale(), c.scale) << c.asked;
    EXPECT_EQ(f.device.Width(), c.width) << c.asked;
    EXPECT_EQ(f.device.Height(), c.height) << c.asked;
  }
}

TEST(DeviceScreen, ChangesAreReportedAsABox) {
  DeviceFixture f(2);
  f.device.TakeChanged();
  const std::uint64_t version = f.device.version();
  EXPECT_TRUE(f.device.TakeChanged().Empty());
  f.graphics.SetColour(14);
  f.graphics.Line(100, 50, 200, 50);
  const DeviceRect box = f.device.TakeChanged();
  EXPECT_GT(f.device.version(), version);
  // The line's device pixels, two wide, within its logical pixels' blocks (200 to 401, 100
  // to 101) or half a pixel past them.
  EXPECT_GE(box.left, 199);
  EXPECT_LE(box.left, 201);
  EXPECT_GE(box.right, 400);
  EXPECT_LE(box.right, 402);
  EXPECT_EQ(box.bottom - box.top, 1);
  EXPECT_GE(box.top, 99);
  EXPECT_LE(box.bottom, 102);
  f.graphics.Line(100, 50, 200, 50);  // the same again changes nothing
  EXPECT_TRUE(f.device.TakeChanged().Empty());
}

TEST(DeviceScreen, PuttingARegionBackRestoresTheDevicePixels) {
  for (double k : Scales()) {
    SCOPED_TRACE(k);
    DeviceFixture f(k);
    DrawScene(f.graphics, FillStyle::Solid);
    const std::vector<std::uint8_t> before = f.Pixels();
    const Framebuffer logicalBefore = f.screen;
    const ScreenRegion region = f.graphics.TakeRegion(20, 280, 250, 330);
    f.graphics.SetColour(15);
    f.graphics.WriteText(30, 290, "WRITTEN OVER");
    f.graphics.Line(0, 300, 639, 310);
    ASSERT_FALSE(f.Pixels() == before);
    f.graphics.PutBack(region, [](int, int) { return true; });
    // Only the region comes back: the line outside it stays.
    for (int x = 0; x < kScreenWidth; ++x) {
      for (int y = 0; y < kScreenHeight; ++y) {
        if (!region.Holds(x, y)) continue;
        ASSERT_EQ(f.screen.Get(x, y), logicalBefore.Get(x, y)) << x << " " << y;
      }
    }
    EXPECT_NE(f.screen.Get(5, 300), logicalBefore.Get(5, 300));
    EXPECT_EQ(DeviceBlockMismatch(f.screen, f.device), "");
    // Within the region every device pixel is as it was.
    const DeviceGrid grid = DeviceGrid::AtScale(k);
    for (long long y = grid.Edge(280); y < grid.Edge(331); ++y) {
      for (long long x = grid.Edge(20); x < grid.Edge(251); ++x) {
        ASSERT_EQ(f.device.Pixels()[y * grid.width + x], before[y * grid.width + x]) << x << " " << y;
      }
    }
  }
}

// A drag: a rubber band in exclusive-or, a circle apart from it erased and drawn again, a
// message box written afresh, a text entry put back, all over a filled disk.
void DragStep(Graphics& g, int step, bool typing = true) {
  const int x = 100 + (step * 7) % 400, y = 120 + (step * 3) % 250;
  g.SetWriteMode(WriteMode::ExclusiveOr);
  g.SetColour(15);
  if (step > 0) g.Line(320, 240, 100 + ((step - 1) * 7) % 400, 120 + ((step - 1) * 3) % 250);
  g.Line(320, 240, x, y);
  g.SetWriteMode(WriteMode::Copy);
  g.SetColour(0);
  if (step > 0) g.Circle(220 + ((step - 1) * 7) % 200, 400, 20);
  g.SetColour(11);
  g.Circle(220 + (step * 7) % 200, 400, 20);
  g.SetFillStyle(FillStyle::Solid, 8);
  g.Bar(0, 0, 300, 16);
  g.SetColour(15);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  g.WriteText(2, 2, "Step " + std::to_string(step));
  if (typing && step % 10 == 0) {
    const ScreenRegion region = g.TakeRegion(300, 450, 400, 470);
    g.WriteText(310, 455, "AB");
    g.PutBack(region, [](int px, int) { return px > 350; });
  }
}

void DrawDiskScene(Graphics& g) {
  g.SetColour(0);
  g.SetFillStyle(FillStyle::Solid, 1);
  g.Bar(0, 0, 639, 479);
  g.Circle(320, 240, 230);
  g.SetFillStyle(FillStyle::Solid, 0);
  g.FloodFill(320, 240, 0);
  g.PutPixelOn(320, 240, 15, 0);
}

TEST(DeviceScreen, ScaleSetDuringADragDrawsAsIfDrawnThereFromTheStart) {
  DeviceFixture changing(1);
  DeviceFixture atOneAndAHalf(1.5);
  DeviceFixture atThree(3);
  for (DeviceFixture* f : {&changing, &atOneAndAHalf, &atThree}) DrawDiskScene(f->graphics);
  for (int step = 0; step < 300; ++step) {
    for (DeviceFixture* f : {&changing, &atOneAndAHalf, &atThree}) DragStep(f->graphics, step);
    if (step == 100) changing.device.SetScale(1.5);
    if (step == 150) {
      EXPECT_TRUE(changing.Pixels() == atOneAndAHalf.Pixels());
    }
    if (step == 200) changing.device.SetScale(3);
  }
  EXPECT_TRUE(changing.Pixels() == atThree.Pixels());
  changing.device.SetScale(1);
  EXPECT_TRUE(std::equal(changing.screen.pixels().begin(), changing.screen.pixels().end(),
                         changing.device.Pixels()));
  EXPECT_EQ(DeviceBlockMismatch(atThree.screen, atThree.device), "");
}

TEST(DeviceScreen, TheLogDoesNotGrowDuringALongDrag) {
  DeviceFixture f(2);
  DrawDiskScene(f.graphics);
  // The circle comes back to the same places every 200 steps; by then every command of a step
  // goes when it is drawn over (the band undone, the circle erased, the box written again).
  for (int step = 0; step < 800; ++step) DragStep(f.graphics, step, false);
  const std::size_t settled = f.device.Log().Commands();
  for (int step = 800; step < 6000; ++step) DragStep(f.graphics, step, false);
  EXPECT_EQ(f.device.Log().Commands(), settled);
  const std::vector<std::uint8_t> now = f.Pixels();
  f.device.SetScale(1.5);
  f.device.SetScale(2);
  EXPECT_TRUE(f.Pixels() == now);
}

TEST(DeviceScreen, PastItsBoundTheLogStartsAgainFromThePicture) {
  DeviceFixture f(2);
  DrawDiskScene(f.graphics);
  // Pixels that nothing covers, until the log is full.
  for (std::size_t i = 0; i <= DrawingLog::kMaxCommands + 10; ++i) {
    const int x = static_cast<int>(i % 600) + 20, y = static_cast<int>(i / 600) % 400 + 40;
    f.graphics.PutPixel(x, y, static_cast<int>(i % 15) + 1);
  }
  EXPECT_LT(f.device.Log().Commands(), DrawingLog::kMaxCommands);
  const std::vector<std::uint8_t> now = f.Pixels();
  f.device.SetScale(3);
  f.device.SetScale(2);
  EXPECT_TRUE(f.Pixels() == now);  // at the picture's own scale, exact
  f.device.SetScale(3);
  EXPECT_EQ(DeviceBlockMismatch(f.screen, f.device), "");
}

TEST(DeviceScreen, AMarkerBlockIsItsPixelsOneByOneAtEveryScale) {
  // Whole, at the corners and half off the screen, over a line, then over itself.
  const int places[][2] = {{100, 100}, {-1, 200}, {638, 478}, {0, 0}, {319, 241}, {100, 100}};
  const int colours[9] = {8, 14, 8, 6, 14, 6, 8, 14, 8};
  for (double k : {1.0, 1.5, 3.0}) {
    SCOPED_TRACE(k);
    DeviceFixture block(k), oneByOne(k), rescaled(1);
    for (DeviceFixture* f : {&block, &oneByOne, &rescaled}) {
      f->graphics.SetColour(15);
      f->graphics.Line(0, 0, 639, 479);
    }
    for (const auto& place : places) {
      block.graphics.PutPixelBlock(place[0], place[1], 3, 3, colours);
      rescaled.graphics.PutPixelBlock(place[0], place[1], 3, 3, colours);
      for (int i = 0; i < 9; ++i) {
        oneByOne.graphics.PutPixel(place[0] + i % 3, place[1] + i / 3, colours[i]);
      }
    }
    EXPECT_TRUE(block.screen.pixels() == oneByOne.screen.pixels());
    EXPECT_TRUE(block.Pixels() == oneByOne.Pixels());
    rescaled.device.SetScale(k);
    EXPECT_TRUE(rescaled.Pixels() == block.Pixels());
  }
}

TEST(DeviceScreen, APolylineGoesFromTheLogOnlyForTheSamePolyline) {
  // Two arcs alike but for one corner in the middle: the second, in black, covers only what
  // they share, so the first must still be drawn again at another scale.
  ScreenPoint first[5] = {{100, 100, 100.2, 99.9}, {140, 120, NAN, NAN}, {180, 150, 180.4, 150.1},
                          {220, 190, NAN, NAN}, {260, 240, 260.0, 240.3}};
  ScreenPoint second[5] = {first[0], first[1], {185, 135, 185.2, 134.8}, first[3], first[4]};
  DeviceFixture rescaled(1), fromTheStart(2.5);
  for (DeviceFixture* f : {&rescaled, &fromTheStart}) {
    f->graphics.SetColour(15);
    f->graphics.Polyline(first, 5);
    f->graphics.SetColour(0);
    f->graphics.Polyline(second, 5);
  }
  rescaled.device.SetScale(2.5);
  EXPECT_TRUE(rescaled.Pixels() == fromTheStart.Pixels());
  EXPECT_EQ(DeviceBlockMismatch(rescaled.screen, rescaled.device), "");
}

TEST(DeviceScreen, WhatATakenRegionHoldsStaysUnderEveryBarDrawnOverIt) {
  // A marker, then a region taken over it, many bars over the marker, and the region put
  // back: the marker comes back, so it must be drawn again at another scale however many
  // bars came over it, while each bar but the last goes.
  DeviceFixture rescaled(1), fromTheStart(2.5);
  for (DeviceFixture* f : {&rescaled, &fromTheStart}) {
    Graphics& g = f->graphics;
    g.SetFillStyle(FillStyle::Solid, 14);
    g.Bar(100, 100, 102, 102);
    const ScreenRegion region = g.TakeRegion(95, 95, 110, 110);
    for (int i = 0; i < 40; ++i) {
      g.SetFillStyle(FillStyle::Solid, i % 2 == 0 ? 0 : 12);
      g.Bar(100, 100, 102, 102);
    }
    g.PutBack(region, [](int, int) { return true; });
  }
  EXPECT_EQ(rescaled.screen.Get(101, 101), 14);
  EXPECT_LT(rescaled.device.Log().Commands(), 10u);
  rescaled.device.SetScale(2.5);
  EXPECT_TRUE(rescaled.Pixels() == fromTheStart.Pixels());
  EXPECT_EQ(DeviceBlockMismatch(rescaled.screen, rescaled.device), "");
}

TEST(DeviceScreen, SmallTextIsTheSameShapeWhereverItStands) {
  for (double k : {1.5, 2.25, 3.0}) {
    SCOPED_TRACE(k);
    DeviceFixture f(k);
    f.graphics.SetColour(15);
    f.graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
    const std::string text = "MMMMMMMMMM";
    f.graphics.WriteText(11, 20, text);
    const int advance = f.graphics.TextWidth("M");
    const DeviceGrid grid = DeviceGrid::AtScale(k);
    std::vector<std::set<std::pair<long long, long long>>> shapes(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      const long long left = grid.Edge(11 + advance * static_cast<long long>(i));
      const long long right = grid.Edge(11 + advance * static_cast<long long>(i + 1));
      for (long long y = 0; y < grid.Edge(40); ++y) {
        for (long long x = left; x < right; ++x) {
          if (f.device.Pixels()[y * grid.width + x] != 0) shapes[i].insert({x - left, y});
        }
      }
    }
    ASSERT_FALSE(shapes[0].empty());
    for (std::size_t i = 1; i < text.size(); ++i) EXPECT_EQ(shapes[i], shapes[0]) << i;
  }
}

TEST(DeviceScreen, ADroppedPolylineLendsItsCornersToTheNextAndOnlyWhereTheyFit) {
  // Each polyline drawn twice: the second covers the first, whose corners the log keeps
  // for a later command, unless they are too many to keep.
  DeviceFixture f(2);
  for (int count : {3, 40, 5000}) {
    std::vector<ScreenPoint> corners;
    for (int i = 0; i < count; ++i) corners.push_back({i % 600, 10 + i % 7, NAN, NAN});
    for (int colour : {15, 0}) {
      f.graphics.SetColour(colour);
      f.graphics.Polyline(corners.data(), count);
    }
  }
  EXPECT_GE(f.device.SpareCorners(40).capacity(), 40u);
  // Asked for more than any kept buffer holds, or for more than are ever kept: none.
  for (std::size_t size : {std::size_t{41}, std::size_t{5000}, std::size_t{1} << 40}) {
    EXPECT_EQ(f.device.SpareCorners(size).capacity(), 0u) << size;
  }
  EXPECT_GE(f.device.SpareCorners(2).capacity(), 2u);
  EXPECT_EQ(f.device.SpareCorners(2).capacity(), 0u);  // each lent once
}

}  // namespace
}  // namespace gyro
