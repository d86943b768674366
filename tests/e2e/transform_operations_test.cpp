// The TRANSFORMATIONS group driven from the program entry on figures made through the menus;
// every place is checked against the isometry worked out here.
#include <algorithm>
#include <vector>

#include "disk_isometries.h"
#include "figure_run.h"

namespace gyro {
namespace {

class TransformRunTest : public FigureRunTest {
 protected:
  // A click at from, the band stretched to to, and a click there.
  static std::string Stretch(const std::string& from, const std::string& to) {
    return "click " + from + "\nwait 20\nmove " + to + "\nwait 20\nclick " + to + "\nwait 50\n";
  }
  // A point typed by its polar coordinates.
  std::string Polar(const std::string& radius, const std::string& degrees) {
    return Choose(kPoints, 2) + Type(radius) + Type(degrees);
  }
  static auto Unmoved() {
    return [](Complex z) { return z; };
  }
};

// o and e are where a and b were plotted; the line ab and its two ideal ends are made through
// the menus too (making the ends returns to the main menu), so the translation's axis is the
// user's line.
TEST_F(TransformRunTest, TranslationsTakeOOntoEAlongTheirLineAndBack) {
  const std::string o = "170 300", e = "330 170";
  const Complex po = WorldOf(170, 300), pe = WorldOf(330, 170);
  const Complex axis = ToCentre(po, pe) / std::abs(ToCentre(po, pe));
  const Complex ends[] = {FromCentre(po, axis), FromCentre(po, -axis)};
  // The ideal points d and e are the two ends of the line through o and e, in either order.
  auto expectEndsOfTheAxis = [&ends](const PlaceMap& places) {
    const Complex d = places.at("d"), f = places.at("e");
    EXPECT_LT(std::min(std::abs(d - ends[0]) + std::abs(f - ends[1]),
                       std::abs(d - ends[1]) + std::abs(f - ends[0])),
              kPlaceTolerance);
  };
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click(o) + Click(e) + Click("220 380") + Leave() + Open(kLines) +
       Click(o) + Click(e) + Leave() + Open(kIdealPoints) + Choose(kIdealPoints, 3) +
       Click(At(Along(po, pe, 0.5))));
  PlaceMap start;
  Check([&] {
    start = Places();
    ASSERT_EQ(start.size(), 5u);
    expectEndsOfTheAxis(start);
  });
  Then(Open(kTransformations) + Choose(kTransformations, 1) + Stretch(o, e));
  PlaceMap instant;
  Check([&] {
    instant = Places();
    EXPECT_LT(std::abs(instant.at("a") - pe), kPlaceTolerance) << "o goes onto e";
    ExpectMapped(start, instant, [&](Complex z) { return TranslatedAlong(po, pe, z); });
    expectEndsOfTheAxis(instant);
    EXPECT_EQ(InDisk(kLightgray), 0) << "the band is gone";
    EXPECT_EQ(LastMessage(), "Select beginning of displacement segment with mouse.");
  });
  Then(Stretch(e, o));
  Check([&] { ExpectMapped(start, Places(), Unmoved()); });
  Then(Choose(kTransformations, 2) + Stretch(o, e));
  Check([&] {
    ExpectMapped(instant, Places(), Unmoved());
    EXPECT_EQ(backend->SleptMilliseconds(), 35 * 20) << "35 steps of 20 ms";
  });
  EXPECT_EQ(Run(), 0);
}

// 1.0986... is the hyperbolic distance of 0.5 from the centre; the centre is clicked.
TEST_F(TransformRunTest, InstantRotationAboutTheCentreTurnsAPointTypedByPolarCoordinates) {
  PrepareWorkingScreen();
  const std::string centre = At(Complex(0));
  Then(Open(kPoints) + Polar("1.09861228866811", "0") + Leave() + Open(kTransformations) +
       Choose(kTransformations, 4) + Click(centre) + Type("90"));
  Check([&] {
    const Complex c = WorldOf(XOf(0), YOf(0));
    const Complex a = std::tanh(1.09861228866811L / 2);
    ExpectAt(Newest(), RotatedAbout(c, 90, a));
    // The centre's pixel lies a little off 0.
    EXPECT_NEAR(std::abs(PlaceOf(Newest()) - Complex(0, 0.5L)), 0, 2 * std::abs(c));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(TransformRunTest, ReflectionInTheLineThroughTheCentreAndAHalfMirrorsAndRestores) {
  // 0.3 + 0.2i by its polar coordinates: 2 artanh(|z|) and its angle in degrees.
  const Complex z{0.3L, 0.2L};
  const std::string p = At(Complex(0)), q = At(Complex(0.5));
  PrepareWorkingScreen();
  Then(Open(kPoints) + Polar("0.7550476643010148", "33.69006752597979") + Leave() +
       Open(kTransformations) + Choose(kTransformations, 6) + Stretch(p, q));
  Check([&] {
    const Complex pp = WorldOf(XOf(0), YOf(0)), pq = WorldOf(XOf(0.5), YOf(0.5));
    ExpectAt(Newest(), ReflectedIn(pp, pq, z));
    // The clicked pixels lie a little off 0 and 0.5.
    EXPECT_NEAR(std::abs(PlaceOf(Newest()) - std::conj(z)), 0, 0.01L);
    EXPECT_GT(InDisk(PaletteIndex(Colour::Lightblue)), 100) << "the axis is shown";
  });
  Then("move 100 400\nwait 50\n");
  Check([&] {
    EXPECT_EQ(InDisk(PaletteIndex(Colour::Lightblue)), 0) << "the axis goes when the pointer moves";
    EXPECT_EQ(InDisk(kLightgray), 0) << "the band is gone";
  });
  Then(Stretch(p, q) + "move 100 400\nwait 50\n");
  Check([&] { ExpectAt(Newest(), z); });
  EXPECT_EQ(Run(), 0);
}

TEST_F(TransformRunTest, CentringAPointTakesItsMidpointWithIt) {
  const std::string a = "300 180", b = "180 320";
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click(a) + Click(b) + Choose(kPoints, 3) + Click(a) + Click(b) + Leave() +
       Open(kTransformations) + Choose(kTransformations, 7) + Click(a));
  Check([&] {
    const PlaceMap now = Places();
    const Complex a0 = WorldOf(300, 180), b0 = WorldOf(180, 320);
    EXPECT_LT(std::abs(now.at("a")), kPlaceTolerance);
    EXPECT_LT(std::abs(now.at("b") - ToCentre(a0, b0)), kPlaceTolerance);
    EXPECT_LT(std::abs(now.at("c") - Along(now.at("a"), now.at("b"), 0.5)), kPlaceTolerance)
        << "the midpoint follows";
    EXPECT_EQ(LastMessage(), "Select point to be centered with mouse.");
  });
  EXPECT_EQ(Run(), 0);
}

// The disk's centre marker lies under the figure: covered while a line runs over it, whole
// again when the line is moved off; the points stay over the line through them.
TEST_F(TransformRunTest, ALineMovedOffTheCentreGivesItsMarkerBack) {
  const std::string centre = "234 250", b = "330 320";
  const int yellow = PaletteIndex(Colour::Yellow);
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click(centre) + Click(b) + Leave() + Open(kLines) + Click(centre) +
       Click(b) + Leave() + "move 400 440\nwait 50\n");
  Check([&] {
    EXPECT_FALSE(MarkerWhole(0, kWhite)) << "a lies there";
    EXPECT_TRUE(MarkerWhole(0, yellow)) << "a, over the line";
    EXPECT_TRUE(MarkerWhole(WorldOf(330, 320), yellow)) << "b, over the line";
  });
  Then(Open(kTransformations) + Choose(kTransformations, 1) + Stretch(centre, "270 230") +
       Leave() + "move 400 440\nwait 50\n");
  Check([&] {
    EXPECT_TRUE(MarkerWhole(0, kWhite));
    EXPECT_TRUE(MarkerWhole(Places().at("a"), yellow));
    EXPECT_TRUE(MarkerWhole(Places().at("b"), yellow));
  });
  EXPECT_EQ(Run(), 0);
}

// RIGHT held on a free point: the figure, not the point alone, follows the pointer.
TEST_F(TransformRunTest, TranslationWithTheMouseFollowsThePointerWhileRightIsHeld) {
  PrepareWorkingScreen();
  Then(Open(kPoints) + Click("200 300") + Click("300 200") + Leave() + Open(kTransformations) +
       Choose(kTransformations, 3) +
       "move 200 300\nwait 50\ndown right\nmove 230 280\nmove 260 260\nwait 20\n");
  PlaceMap held;
  const long double ab = Distance(WorldOf(200, 300), WorldOf(300, 200));
  Check([&] {
    held = Places();
    EXPECT_LT(std::abs(held.at("a") - WorldOf(260, 260)), kPlaceTolerance);
    EXPECT_NEAR(Distance(held.at("a"), held.at("b")), ab, kPlaceTolerance);
    EXPECT_EQ(LastMessage(), "Translation will continue until button is released.");
  });
  Then("up right\nmove 300 350\nwait 50\n");
  Check([&] {
    EXPECT_EQ(Places(), held);
    EXPECT_EQ(LastMessage(), "Press and hold the RIGHT button to begin.");
  });
  EXPECT_EQ(Run(), 0);
}

// An ideal point's name is written outside the disk, on the blue. Turned step by step, it is
// erased there in blue, so nothing of it stays behind once the figure is gone.
TEST_F(TransformRunTest, AnIdealPointTurnedGraduallyLeavesNoTrailOnTheBlue) {
  // The screen left of the menus, outside the disk and below the message box.
  auto outside = [this] {
    std::vector<int> pixels;
    for (int y = 30; y < kScreenHeight; ++y) {
      for (int x = 0; x < 460; ++x) {
        if (std::abs(WorldOf(x, y)) > 1.02L) pixels.push_back(Pixel(x, y));
      }
    }
    return pixels;
  };
  std::vector<int> empty;
  PrepareWorkingScreen();
  Check([&] { empty = outside(); });
  // Its name is off the screen at 180 degrees, and comes onto it as the point turns.
  Then(Open(kIdealPoints) + Choose(kIdealPoints, 2) + Type("180") + "key Esc\nwait 50\n" +
       Leave() + Open(kTransformations) + Choose(kTransformations, 5) + Click(At(Complex(0))) +
       Type("90") + Leave());
  Check([&] {
    EXPECT_LT(std::abs(Places().at("a") - Complex(0, -1)), 0.02L) << "turned to 270 degrees";
  });
  Then(Open(kDeleteObjects) + Choose(kDeleteObjects, 7) + "key Y\nwait 100\n");
  Check([&] {
    EXPECT_TRUE(Objects().empty());
    const std::vector<int> left = outside();
    ASSERT_EQ(left.size(), empty.size());
    int changed = 0;
    for (std::size_t i = 0; i < left.size(); ++i) changed += left[i] != empty[i];
    EXPECT_EQ(changed, 0) << "pixels left outside the disk";
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace gyro
