// The TRANSFORMATIONS group driven as a user drives it, with the figure's places checked
// against isometries worked out independently of the program.
#include <cmath>
#include <functional>

#include "group_fixture.h"
#include "objects/geometry_queries.h"
#include "operations/transformation_maps.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

constexpr int kGroup = 7;
constexpr const char* kDisplacementPrompt = "Select beginning of displacement segment with mouse.";
constexpr const char* kRotationPrompt = "Select center of rotation with the mouse.";
constexpr const char* kReflectionPrompt = "Select point on axis of reflection with the mouse.";

// The first prompt of items 1 to 6 (item 3 has none).
const char* FirstPrompt(int item) {
  // Valid for items 1, 2, 4, 5 and 6. Item 3 would fall into the rotation range, and item 7 would
  // get the reflection prompt although its own prompt is a different one.
  if (item <= 2) return kDisplacementPrompt;
  if (item <= 5) return kRotationPrompt;
  return kReflectionPrompt;
}

// Returns its argument unchanged; the call merely states that the angle handed to RotatedAbout is
// in degrees and not in radians.
long double Degrees(long double d) { return d; }

// The tests share one pattern: build the figure, note the starting places, queue script pieces and
// checks in turn, then call RunAndLeave, which plays them. Nothing queued happens before that
// call, so a value written by one check can be used by a later check but not by the code that
// builds the script.
class TransformOperationsTest : public GroupTest {
 protected:
  // A figure with a point c, one near the rim, a line and a midpoint; a and b at the given
  // pixels. Drawn as every transformation leaves it, and without hover highlighting.
  void MakeFigure(int ax, int ay, int bx, int by, ExtComplex c_ = Z(0)) {
    a = PointAtPixel(ax, ay, "a");
    b = PointAtPixel(bx, by, "b");
    line = LineOf(Definition::TwoPoints, {a, b});
    PointObject* c = Named(c_, "c");
    PointObject* d = Named(Z(-0.69, 0.69), "d");  // 0.976 from the centre
    PointOf(Definition::Midpoint, {c, d}, "e");
    Named(Z(0.3, 0.2), "f");
    FreeIdeal(200, "g");
    ShowInListOrder();
    WithoutHoverHighlighting();
  }
  // As every transformation leaves the figure: points on top of the lines through them.
  void ShowInListOrder() { ShowAllObjects(context(), shell->objectList); }
  // If no spot belongs to the point alone, the test is marked as failed and "0 0" keeps the script
  // well formed, instead of an empty optional being read.
  std::string AtPoint(ConstructionObject* point) {
    const auto spot = SpotOnlyOn(point, kSameKindOnly);
    EXPECT_TRUE(spot) << point->GetName();
    return spot ? At(spot->first, spot->second) : "0 0";
  }
  void Run() { RunGroup(kGroup, TransformOperations); }
  std::string Centre() { return At(Z(0)); }
  // A click at (x1, y1), the pointer moved to (x2, y2) and a click there: the two points of
  // a displacement segment or an axis.
  static std::string TwoClicks(int x1, int y1, int x2, int y2) {
    // The pointer travels to the second place before the click there, so the band has a move to
    // follow, and the wait gives the loop time to handle it.
    return "click " + At(x1, y1) + "\nmove " + At(x2, y2) + "\nwait 20\nclick " + At(x2, y2) + "\n";
  }
  static std::string Rotation(int x, int y, const std::string& typed) {
    return "click " + At(x, y) + "\ntype " + typed + "\nkey Enter\nwait 10\n";
  }
  // A fresh run on the usual figure.
  void StartWithFigure() {
    // The run has to be started first, because MakeFigure turns pixels into places and needs the
    // world window for that.
    StartRun();
    MakeFigure(150, 300, 350, 150);
  }
  // Item 3 reads no keys while the pointer is in the disk.
  void RunAndLeave() {
    // Has to come last in a test: it adds the leaving steps and then plays the whole script. The
    // pointer goes off the disk before Q is pressed.
    backend->Append("move 600 470\nwait 10\nkey q\nwait 10");
    Run();
    ExpectEveryCheckRan();
    // A wait follows the Q, so script is still left over if Q ended the group. A used-up script
    // would mean that the loop ran on past the key.
    EXPECT_FALSE(backend->ScriptUsedUp()) << "Q leaves the group";
  }

  // These are null until MakeFigure has run and are replaced each time it runs, so a loop that
  // starts a new run has to rebuild the figure before using them.
  PointObject* a = nullptr;
  PointObject* b = nullptr;
  LineObject* line = nullptr;
};

TEST_F(TransformOperationsTest, InstantTranslationTakesOToEAlongTheirLineAndGradualEndsThere) {
  struct Case {
    int ox, oy, ex, ey;
    ExtComplex c;
  };
  // Across the disk, with a point at the centre; from the centre's pixel to near the rim.
  const Case cases[] = {{150, 300, 350, 150, Z(0)}, {234, 250, 420, 130, Z(0.2, -0.7)}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.ox << " " << k.oy);
    StartRun();
    // Point a sits on o and b on e, so the figure's line is the very line along which the
    // translation moves.
    MakeFigure(k.ox, k.oy, k.ex, k.ey, k.c);
    const Complex o = AsComplex(WorldOf(k.ox, k.oy)), e = AsComplex(WorldOf(k.ex, k.ey));
    const auto start = Places();
    const LineGeometryValues ends = LineGeometry(line);
    // Filled by the first check and read by the third as the expected end of the gradual
    // translation. Both run inside RunAndLeave, so the map lives outside the lambdas.
    std::map<std::string, Complex> instant;
    const std::string there = TwoClicks(k.ox, k.oy, k.ex, k.ey);
    backend->Append(Choose(kGroup, 1) + there);
    Check([&] {
      instant = Places();
      EXPECT_LT(std::abs(instant["a"] - e), kPlaceTolerance) << "o goes exactly to e";
      ExpectMapped(start, instant, [&](Complex z) { return TranslatedAlong(o, e, z); });
      // A translation along a line slides the line's points but keeps its two ideal ends, so these
      // must be where they were before.
      const LineGeometryValues now = LineGeometry(line);
      EXPECT_LT(AsLong(EuclidDistance(now.End1, ends.End1)), kPlaceTolerance);
      EXPECT_LT(AsLong(EuclidDistance(now.End2, ends.End2)), kPlaceTolerance);
      EXPECT_EQ(shell->messageBox.text, kDisplacementPrompt) << "the item stays active";
      EXPECT_EQ(PixelsBesidesTheFigure(), 0) << "the band is gone";
    });
    // The same segment drawn backwards is the inverse translation and must bring the figure back
    // to its start.
    backend->Append(TwoClicks(k.ex, k.ey, k.ox, k.oy));
    Check([&] {
      ExpectMapped(start, Places(), [](Complex z) { return z; });
      EXPECT_EQ(PixelsBesidesTheFigure(), 0);
    });
    backend->Append(Choose(kGroup, 2) + there);
    Check([&] {
      ExpectMapped(instant, Places(), [](Complex z) { return z; });
      // The slept time adds up over the whole run, so a total of 700 ms also shows that the two
      // instant translations before it did not sleep at all.
      EXPECT_EQ(Slept(), 35 * 20) << "35 steps of 20 ms";
      EXPECT_EQ(PixelsBesidesTheFigure(), 0) << "the segment shown at each step is gone";
    });
    RunAndLeave();
  }
}

TEST_F(TransformOperationsTest, TheBandStopsFollowingThePointerNearTheRim) {
  StartWithFigure();
  // Rounding to a whole pixel shifts the place a little, so the assertions below make sure that
  // the pixel is still inside the disk and beyond 0.99.
  const int rx = XOf(Z(0.995)), ry = YOf(Z(0.995));
  const long double rim = std::abs(AsComplex(WorldOf(rx, ry)));
  ASSERT_GT(rim, 0.99L);
  ASSERT_LT(rim, 1.0L);
  const Complex q = AsComplex(WorldOf(300, 250));
  // The first move is followed and the second, to the rim, is not. The last click is made at the
  // rim, yet the translation must run from 150 300 to q, which is where point a, lying on the
  // first click, ends up.
  backend->Append(Choose(kGroup, 1) + "click 150 300\nmove 300 250\nwait 20\nmove " +
                  At(rx, ry) + "\nwait 20\nclick " + At(rx, ry) + "\n");
  Check([&] { EXPECT_LT(std::abs(Places().at("a") - q), kPlaceTolerance) << "the end stayed"; });
  RunAndLeave();
}

TEST_F(TransformOperationsTest, GradualRotationTakesStepsByTheSizeOfTheTurn) {
  struct Case {
    const char* typed;
    long double degrees;
    int steps;
  };
  // The counts fit 30 plus 10 for each whole quarter turn, so 360 gives 30 + 40 = 70. A turn of
  // -90 takes 10 off and gives 20, while -300 counts its three quarters upwards and gives 60. Text
  // that is no number acts as an angle of 0, which still takes 30 steps and moves nothing.
  const Case cases[] = {{"45", 45, 30},   {"90", 90, 40},     {"360", 360, 70},
                        {"-90", -90, 20}, {"-300", -300, 60}, {"ABC", 0, 30}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    StartWithFigure();
    const Complex c = AsComplex(WorldOf(300, 200));
    const auto start = Places();
    backend->Append(Choose(kGroup, 5) + Rotation(300, 200, k.typed));
    Check([&] {
      EXPECT_EQ(Slept(), 20L * k.steps);
      ExpectMapped(start, Places(), [&](Complex z) { return RotatedAbout(c, k.degrees, z); });
      EXPECT_EQ(PixelsBesidesTheFigure(), 0) << "the cross is gone";
      EXPECT_EQ(shell->messageBox.text, kRotationPrompt) << "the item stays active";
    });
    RunAndLeave();
  }
}

// Items 2 and 5 share one step count. Entering the group sets it to 35, and a gradual rotation
// overwrites it with its own, which the next gradual translation then uses. The slept totals are
// 700, 1500 and 2300 ms.
TEST_F(TransformOperationsTest, GradualTranslationTakesTheStepCountStoredLast) {
  StartWithFigure();
  backend->Append(Choose(kGroup, 2) + TwoClicks(150, 300, 250, 200));
  Check([&] { EXPECT_EQ(Slept(), 35 * 20) << "35 on entering the group"; });
  backend->Append(Choose(kGroup, 5) + Rotation(300, 200, "90"));
  Check([&] { EXPECT_EQ(Slept(), (35 + 40) * 20); });
  backend->Append(Choose(kGroup, 2) + TwoClicks(250, 200, 150, 300));
  Check([&] { EXPECT_EQ(Slept(), (35 + 40 + 40) * 20) << "the rotation's 40 steps"; });
  RunAndLeave();
}

TEST_F(TransformOperationsTest, InstantRotationAboutTheCentreTurnsByTheTypedAngle) {
  struct Case {
    const char* typed;
    long double degrees;
  };
  for (const Case& k : {Case{"90", 90}, Case{"ABC", 0}, Case{"-45.5", -45.5}}) {
    SCOPED_TRACE(k.typed);
    StartRun();
    MakeFigure(150, 300, 350, 150, Z(0.1, 0.6));
    Named(Z(0.5), "h");
    const int cx = XOf(Z(0)), cy = YOf(Z(0));
    // The click lands on a whole pixel, so the turn is about that pixel's place, which may lie
    // slightly off 0. The exact comparison uses this place; the one with 0.5i allows 0.01 for the
    // difference.
    const Complex c = AsComplex(WorldOf(cx, cy));
    const auto start = Places();
    backend->Append(Choose(kGroup, 4) + Rotation(cx, cy, k.typed));
    Check([&] {
      const auto now = Places();
      ExpectMapped(start, now, [&](Complex z) { return RotatedAbout(c, k.degrees, z); });
      if (k.degrees == 90) {
        EXPECT_LT(std::abs(now.at("h") - Complex(0, 0.5L)), 0.01L) << "0.5 goes to 0.5i";
      }
      EXPECT_EQ(Slept(), 0);
      EXPECT_EQ(PixelsBesidesTheFigure(), 0);
      EXPECT_EQ(Pixel(kEntryLeft + 8, kEntryTop + 5), kBlue) << "the entry is cleared";
    });
    RunAndLeave();
  }
}

// Far beyond any turn a user means, rounding decides the angle; the figure must stay whole.
TEST_F(TransformOperationsTest, AHugeTypedAngleKeepsTheFigureInTheDisk) {
  for (const char* typed : {"1E30", "-1E30", "1E38"}) {
    SCOPED_TRACE(typed);
    StartWithFigure();
    const auto start = Places();
    backend->Append(Choose(kGroup, 4) + Rotation(300, 200, typed));
    Check([&] {
      const auto now = Places();
      for (const auto& [name, z] : now) {
        EXPECT_TRUE(std::isfinite(z.real()) && std::isfinite(z.imag())) << name;
        // The bound includes 1 because the ideal point g lies on the rim itself.
        EXPECT_LE(std::abs(z), 1.0L + kPlaceTolerance) << name;
      }
      // A rotation by whatever angle keeps distances, so this holds even where the angle itself is
      // lost to rounding. The tolerance is wider because hyperbolic distance magnifies small
      // errors of place towards the rim.
      EXPECT_LT(std::abs(HyperbolicDistance(now.at("a"), now.at("b")) -
                         HyperbolicDistance(start.at("a"), start.at("b"))),
                1e3L * kPlaceTolerance);
    });
    RunAndLeave();
  }
}

TEST_F(TransformOperationsTest,
       ReflectionInTheLineThroughTwoPointsShowsTheAxisTillThePointerMoves) {
  StartRun();
  MakeFigure(150, 300, 350, 150, Z(0.1, 0.6));
  // The axis through 0 and 0.5 is the horizontal diameter, so the reflection flips the sign of the
  // imaginary part: f goes from 0.3 + 0.2i to 0.3 - 0.2i, up to pixel rounding.
  const int px = XOf(Z(0)), py = YOf(Z(0)), qx = XOf(Z(0.5)), qy = YOf(Z(0.5));
  const Complex p = AsComplex(WorldOf(px, py)), q = AsComplex(WorldOf(qx, qy));
  const auto start = Places();
  const int lightblue = PaletteIndex(Colour::Lightblue);
  backend->Append(Choose(kGroup, 6) + TwoClicks(px, py, qx, qy));
  Check([&] {
    const auto now = Places();
    ExpectMapped(start, now, [&](Complex z) { return ReflectedIn(p, q, z); });
    EXPECT_LT(std::abs(now.at("f") - Complex(0.3L, -0.2L)), 0.01L);
    // The count runs over the whole screen of 640 by 480 pixels. It must fall to 0 after the
    // pointer moves, so nothing else there may use this colour.
    EXPECT_GT(CountColour(0, 0, 639, 479, lightblue), 100) << "the axis is shown";
  });
  backend->Append("move 100 400\nwait 50\n");
  Check([&] {
    EXPECT_EQ(CountColour(0, 0, 639, 479, lightblue), 0);
    EXPECT_EQ(PixelsBesidesTheFigure(), 0);
    EXPECT_EQ(shell->messageBox.text, kReflectionPrompt) << "the item stays active";
  });
  // A second reflection in the same axis undoes the first. The item is not chosen again, which
  // also shows that it is still active.
  backend->Append(TwoClicks(px, py, qx, qy) + "move 100 400\nwait 50\n");
  Check([&] { ExpectMapped(start, Places(), [](Complex z) { return z; }); });
  RunAndLeave();
}

// Two equal points give no line to move along and no axis.
TEST_F(TransformOperationsTest, GradualTranslationAndReflectionWithOnePointTwiceMoveNothing) {
  for (int item : {2, 6}) {
    SCOPED_TRACE(item);
    StartWithFigure();
    const auto start = Places();
    backend->Append(Choose(kGroup, item) + TwoClicks(200, 300, 200, 300));
    Check([&] {
      const auto now = Places();
      // Compared without a tolerance: the places must be untouched, not merely mapped by something
      // close to the identity.
      for (const auto& [name, z] : start) EXPECT_EQ(now.at(name), z) << name;
      EXPECT_EQ(Slept(), 0);
      EXPECT_EQ(shell->messageBox.text, FirstPrompt(item)) << "the item stays active";
      EXPECT_EQ(PixelsBesidesTheFigure(), 0);
    });
    backend->Append(TwoClicks(200, 300, 250, 250) + "move 100 400\nwait 50\n");
    Check([&] { EXPECT_NE(Places().at("a"), start.at("a")) << "the item goes on working"; });
    RunAndLeave();
  }
}

TEST_F(TransformOperationsTest, CentringAPointMovesItToTheCentreWithItsDependants) {
  StartWithFigure();
  // The midpoint m depends on a, so it shows whether dependants follow. The figure is shown once
  // more because m was added after MakeFigure had drawn it.
  PointOf(Definition::Midpoint, {a, b}, "m");
  ShowInListOrder();
  const auto start = Places();
  const Complex a0 = start.at("a");
  backend->Append(Choose(kGroup, 7) + "click " + AtPoint(a) + "\nwait 20\n");
  std::map<std::string, Complex> centred;
  Check([&] {
    centred = Places();
    EXPECT_EQ(centred.at("a"), Complex(0)) << "exactly at the centre";
    ExpectMapped(start, centred, [&](Complex z) { return ToCentre(a0, z); });
    EXPECT_LT(
        std::abs(HyperbolicDistance(centred.at("m"), 0) - HyperbolicDistance(start.at("m"), a0)),
        kPlaceTolerance)
        << "the midpoint follows";
    EXPECT_EQ(shell->messageBox.text, "Select point to be centered with mouse.");
  });
  // Centring the point at the centre changes nothing; Esc ends only the pick.
  backend->Append("click " + AtPoint(a) + "\nwait 20\nkey Esc\nwait 50\n");
  Check([&] {
    EXPECT_EQ(Places(), centred);
    EXPECT_EQ(shell->messageBox.text, "Select point to be centered with mouse.");
  });
  // The script is fixed text before the run starts, so the place that m will have once a is
  // centred must be worked out here for the click to hit it.
  const Complex mCentred = ToCentre(a0, start.at("m"));
  backend->Append("move 300 400\nwait 20\nclick " +
                  At(Z(AsLong(mCentred.real()), AsLong(mCentred.imag()))) + "\nwait 20\n");
  Check([&] {
    EXPECT_LT(std::abs(Places().at("m")), kPlaceTolerance) << "the next pass asks again";
  });
  RunAndLeave();
}

TEST_F(TransformOperationsTest, TranslationWithTheMouseFollowsThePointerWhileRightIsHeld) {
  StartWithFigure();
  // With the hover check, which drags a free point under the pointer with RIGHT: the
  // translation, not the point a under the pointer, follows it.
  shell->objectCheck = CheckObjects;
  const auto start = Places();
  const Complex end = AsComplex(WorldOf(260, 280));
  // RIGHT goes down exactly on point a, so a has to end under the pointer's last place, 260 280,
  // whatever way the pointer took there.
  backend->Append(Choose(kGroup, 3) +
                  "move 150 300\nwait 50\ndown right\nmove 200 260\n"
                  "move 230 320\nmove 260 280\nwait 20\n");
  std::map<std::string, Complex> moved;
  Check([&] {
    moved = Places();
    EXPECT_LT(std::abs(moved.at("a") - end), kPlaceTolerance) << "a stays under the pointer";
    // Keeping the distance to a shows that the whole figure was carried along rigidly, and not
    // just the point under the pointer.
    for (const auto& [name, z] : start) {
      if (name == "g") continue;  // an ideal point is infinitely far from everything
      EXPECT_LT(std::abs(HyperbolicDistance(moved.at(name), moved.at("a")) -
                         HyperbolicDistance(z, start.at("a"))),
                1e3L * kPlaceTolerance)
          << name << " keeps its distance";
    }
    EXPECT_EQ(shell->messageBox.text, "Translation will continue until button is released.");
  });
  // Moving the pointer after the release must have no effect, so the places are compared exactly.
  backend->Append("up right\nmove 300 350\nwait 50\n");
  Check([&] {
    EXPECT_EQ(Places(), moved) << "released, the figure stays";
    EXPECT_EQ(shell->messageBox.text, "Press and hold the RIGHT button to begin.");
  });
  RunAndLeave();
}

TEST_F(TransformOperationsTest, EscAtTheFirstClickCancelsTheItem) {
  for (int item : {1, 2, 4, 5, 6}) {
    SCOPED_TRACE(item);
    StartWithFigure();
    const auto start = Places();
    // The prompt on the screen is the same whether the item was cancelled or is still waiting, so
    // the clicks after Esc decide it: an item still active would take them as its input and move
    // the figure.
    backend->Append(Choose(kGroup, item) + "move 300 350\nwait 20\nkey Esc\nwait 50\n" +
                    TwoClicks(200, 300, 250, 250) + "move 100 400\nwait 50\n");
    Check([&] {
      EXPECT_EQ(Places(), start);
      EXPECT_EQ(shell->messageBox.text, FirstPrompt(item)) << "no message, no new prompt";
    });
    RunAndLeave();
  }
}

// Once the first click is made, Esc ends just the current pass and the item asks again, unlike Esc
// at the first click. Items 1, 2 and 6 get it while the band is out, items 4 and 5 while the angle
// is typed but not yet entered.
TEST_F(TransformOperationsTest, EscInTheBandOrTheAngleEntryEndsThePassAndLeavesNothingBehind) {
  struct Case {
    int item;
    const char* steps;  // after the choice: a click and the Esc
  };
  const Case cases[] = {
      {1, "click 200 300\nmove 250 250\nwait 20\nkey Esc\nwait 50\n"},
      {2, "click 200 300\nmove 250 250\nwait 20\nkey Esc\nwait 50\n"},
      {6, "click 200 300\nmove 250 250\nwait 20\nkey Esc\nwait 50\n"},
      {4, "click 200 300\ntype 90\nkey Esc\nwait 50\n"},
      {5, "click 200 300\ntype 90\nkey Esc\nwait 50\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item);
    StartWithFigure();
    const auto start = Places();
    backend->Append(Choose(kGroup, k.item) + k.steps);
    Check([&] {
      EXPECT_EQ(Places(), start);
      EXPECT_EQ(Slept(), 0);
      EXPECT_EQ(PixelsBesidesTheFigure(), 0);
      EXPECT_EQ(shell->messageBox.text, FirstPrompt(k.item)) << "the item stays active";
      EXPECT_EQ(Pixel(kEntryLeft + 8, kEntryTop + 5), kBlue) << "the entry is cleared";
    });
    RunAndLeave();
  }
}

TEST_F(TransformOperationsTest, EscDuringAGradualTransformationStopsAfterThatStep) {
  struct Case {
    int item;
    std::string steps;
    // The place of a point after k steps.
    std::function<Complex(Complex, int)> after;
  };
  Start("wait 10");  // for the world window
  const Complex o = AsComplex(WorldOf(150, 300)), e = AsComplex(WorldOf(350, 150));
  const Complex c = AsComplex(WorldOf(300, 200));
  const long double d = HyperbolicDistance(o, e);
  // The point at distance k d / 35 from o on the way to e, where a goes.
  auto along = [&](int k) {
    // Seen from o moved to the centre, the way to e is a straight radius, and dividing by the
    // length leaves its direction.
    const Complex towards = ToCentre(o, e) / std::abs(ToCentre(o, e));
    // A point at hyperbolic distance r from the centre lies at radius tanh(r / 2), and FromCentre
    // carries it back to o's surroundings. For k = 0 this gives o, for k = 35 it gives e.
    return FromCentre(o, std::tanh(k * d / 35 / 2) * towards);
  };
  const Case cases[] = {
      {2, "click 150 300\nmove 350 150\nwait 20\ndown left\nhold 10\nup left\nkey Esc\nhold 200\n",
       [&](Complex z, int k) { return TranslatedAlong(o, along(k), z); }},
      {5, "click 300 200\ntype 90\nhold 10\nkey Enter\nkey Esc\nhold 200\n",
       [&](Complex z, int k) { return RotatedAbout(c, Degrees(90.0L * k / 40), z); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item);
    StartWithFigure();
    const auto start = Places();
    backend->Append(Choose(kGroup, k.item) + k.steps + "wait 50\n");
    Check([&] {
      // The step at which Esc is noticed is not fixed, so it is read from the slept time: 100 ms
      // would mean 5 steps and, for the rotation, a turn of 90 * 5 / 40 = 11.25 degrees. The
      // bounds make sure that the motion had begun and ended before its full 35 or 40 steps.
      const int steps = static_cast<int>(Slept() / 20);
      EXPECT_GT(steps, 0);
      EXPECT_LT(steps, 30);
      ExpectMapped(start, Places(), [&](Complex z) { return k.after(z, steps); });
      EXPECT_EQ(PixelsBesidesTheFigure(), 0);
    });
    RunAndLeave();
  }
}

TEST(GradualRotationStepCountTest, GrowsWithTheSizeOfTheTurnInBothDirections) {
  struct Case {
    long double degrees;
    int steps;
  };
  // The rows sit on both sides of the limits: 89.9 still gives 30 and 90 gives 40. Below zero the
  // count falls to 10 at -269 and jumps to 60 at -270, where the size of the turn counts. A huge
  // angle is held at 32767, the largest signed 16-bit value.
  const Case cases[] = {{0, 30},   {89.9L, 30}, {90, 40},   {180, 50},  {360, 70},     {-89.9L, 30},
                        {-90, 20}, {-269, 10},  {-270, 60}, {-360, 70}, {1e30L, 32767}};
  for (const Case& k : cases) {
    EXPECT_EQ(GradualRotationStepCount(Real(k.degrees)), k.steps) << k.degrees;
  }
}

}  // namespace
}  // namespace gyro
