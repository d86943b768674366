/*
 * Checks the display of the pointer's polar coordinates by comparing screen pixels with a
 * reference drawn separately. A test waits until the scripted pointer reaches a place, calls
 * UpdatePolarReadout and compares the values region and the stored position. The first call after
 * a start only records the position, so each test makes one before it expects any text.
 */
#include "shell/polar_readout.h"

#include <algorithm>
#include <cmath>

#include "display/conversions.h"
#include "hypmath/hyperbolic_measures.h"
#include "shell/screen_layout.h"
#include "shell_fixture.h"

namespace gyro {
namespace {

// Where the two values are written: the insides of the frames right of the labels.
constexpr int kValuesLeft = 584, kValuesRight = 638;
// Top and bottom rows, both included; the texts that start at y 17 and 42 fall into the first and
// second.
constexpr std::pair<int, int> kValueRows[] = {{13, 34}, {36, 54}};

class PolarReadoutTest : public ShellTest {
 protected:
  using Region = std::vector<int>;
  // The pixels go row by row in a fixed order, 55 columns by 22 + 19 rows, so comparing two
  // regions compares them place by place.
  static Region RegionOf(const Framebuffer& screen) {
    Region region;
    for (const auto& [top, bottom] : kValueRows) {
      for (int y = top; y <= bottom; ++y) {
        for (int x = kValuesLeft; x <= kValuesRight; ++x) region.push_back(screen.Get(x, y));
      }
    }
    return region;
  }
  Region ValuesRegion() const {
    return RegionOf(platform->framebuffer);
  }
  // The values region as it must look when it shows exactly the readout of z.
  Region ExpectedRegion(ExtComplex z) {
    ScriptedBackend referenceBackend;
    Platform reference(referenceBackend);
    Graphics& g = reference.graphics;
    g.RegisterLinkedDriver();
    g.RegisterLinkedFont(Font::Small);
    g.Start();
    g.SetFillStyle(FillStyle::Solid, kBlue);
    g.Bar(0, 0, 639, 479);
    g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
    g.SetColour(kLightgray);
    g.WriteText(584, 17, RealToText(PolarRadius(z), 0, 3));
    g.WriteText(584, 42, RealToText(PolarTheta(z), 0, 3));
    return RegionOf(reference.framebuffer);
  }
  void WaitForPointerAt(int x, int y) {
    // The polls in the condition are what advance the script.
    while (PointerX(display()) != x || PointerY(display()) != y) {
    }
  }
};

TEST_F(PolarReadoutTest, ShowsThePointersCoordinatesAndErasesTheOldOnes) {
  Start("wait 20\nmove 300 200\nmove 180 320");
  UpdatePolarReadout(*shell);  // the first readout only takes the position
  const Region empty = ValuesRegion();
  EXPECT_EQ(std::count(empty.begin(), empty.end(), kLightgray), 0);

  // The places must come in the script's order, or the wait would run past the one it looks for.
  for (const auto& [x, y] : {std::pair{300, 200}, std::pair{180, 320}}) {
    WaitForPointerAt(x, y);
    UpdatePolarReadout(*shell);
    ASSERT_TRUE(shell->lastReadoutPosition.has_value());
    EXPECT_TRUE(CEqual(*shell->lastReadoutPosition, PointerPosition(display())));
    EXPECT_EQ(ValuesRegion(), ExpectedRegion(*shell->lastReadoutPosition)) << x << "," << y;
    EXPECT_EQ(graphics().GetColour(), kDarkgray);
  }
}

TEST_F(PolarReadoutTest, FreezesFromRadius099Outwards) {
  struct Case {
    double worldRadius;
    bool refreshed;
  };
  for (const Case& c : {Case{0.985, true}, Case{0.995, false}, Case{1.03, false}}) {
    SCOPED_TRACE(c.worldRadius);
    Start("wait 20\nmove 260 230");
    // Dividing by the square root of 2 puts the point on the diagonal at the wanted radius: 0.985
    // gives about 0.6965 for both coordinates.
    const int rimX = ScreenX(display(), Real(c.worldRadius / std::sqrt(2.0)));
    const int rimY = ScreenY(display(), Real(c.worldRadius / std::sqrt(2.0)));
    backend->Append("move " + std::to_string(rimX) + " " + std::to_string(rimY));
    UpdatePolarReadout(*shell);
    WaitForPointerAt(260, 230);
    // This second call writes the values, giving the comparison a shown readout to start from.
    UpdatePolarReadout(*shell);
    const Region before = ValuesRegion();
    const ExtComplex shownBefore = *shell->lastReadoutPosition;
    WaitForPointerAt(rimX, rimY);
    UpdatePolarReadout(*shell);
    // Pixels and stored position have to change together or stay together: 0.985 refreshes both,
    // 0.995 and 1.03 neither.
    EXPECT_EQ(ValuesRegion() != before, c.refreshed);
    EXPECT_EQ(!CEqual(*shell->lastReadoutPosition, shownBefore), c.refreshed);
    EXPECT_EQ(graphics().GetColour(), kDarkgray);
  }
}

}  // namespace
}  // namespace gyro
