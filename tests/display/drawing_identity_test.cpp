// The drawing primitives against the plain reference drawing: a varied figure drawn both ways,
// in copy and in exclusive-or mode, must leave the same framebuffer.
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <type_traits>

#include "display/drawing_primitives.h"
#include "display_fixture.h"
#include "reference_drawing.h"

namespace gyro {
namespace {

class DrawingIdentityTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    DrawDisk(display);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x)
        canvas.screen.Set(x, y, platform.framebuffer.Get(x, y));
    }
  }

  void SetColour(int colour) {
    platform.graphics.SetColour(colour);
    canvas.colour = colour;
  }
  void SetExclusiveOr(bool on) {
    platform.graphics.SetWriteMode(on ? WriteMode::ExclusiveOr : WriteMode::Copy);
    canvas.exclusiveOr = on;
  }

  void Arc(Real cx, Real cy, Real a, Real b, Real r) {
    DrawWorldArc(display, cx, cy, a, b, r);
    canvas.WorldArc(cx, cy, a, b, r);
  }
  void Segment(ExtComplex p, ExtComplex q) {
    DrawSegmentArc(display, p, q);
    canvas.SegmentArc(p, q);
  }
  void Chord(ExtComplex p, ExtComplex q) {
    DrawSegment(display, p, q);
    canvas.WorldLine(ReOf(p), ImOf(p), ReOf(q), ImOf(q));
  }
  void Circle(ExtComplex z, Real r) {
    DrawCircle(display, z, r);
    canvas.WorldCircle(ReOf(z), ImOf(z), r);
  }
  void NamedPoint(ExtComplex z, int colour, const std::string& name) {
    const int x = ScreenXOf(display, z), y = ScreenYOf(display, z);
    const int left = x - 7 * (static_cast<int>(name.size()) + 1);
    platform.graphics.WriteText(left, y - 10, name);
    canvas.Text(EmbeddedFonts().fonts[static_cast<int>(Font::Small)], ScaleOf(Font::Small, 4), left,
                y - 10, name);
    DrawPointMarker(display, z, colour);
    canvas.PointMarker(z, colour);
  }

  ::testing::AssertionResult SameScreen() {
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (Pixel(x, y) == canvas.screen.Get(x, y)) continue;
        if (differing++ == 0) firstX = x, firstY = y;
      }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << firstX << ", " << firstY << ")";
  }

  // A point of the disk at a random angle, its distance from the centre drawn from [low, high).
  ExtComplex InDisk(double low, double high) {
    const double t = Uniform(0, 2 * std::acos(-1.0)), d = Uniform(low, high);
    return MakeComplex(Real(d * std::cos(t)), Real(d * std::sin(t)));
  }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  }
  int Colour() { return std::uniform_int_distribution<int>(1, 15)(random); }

  // Everything the objects draw: geodesic segments anywhere in the disk, near the rim and
  // through the centre, the circles of lines of every size, circles, named points; and arcs
  // that no object draws: off the screen, huge, tiny, wound more than once, backwards.
  void DrawVariedFigure(int count) {
    for (int i = 0; i < count; ++i) {
      SetColour(Colour());
      switch (i % 8) {
        case 0:
          Segment(InDisk(0, 0.9), InDisk(0, 0.9));
          break;
        case 1:
          Segment(InDisk(0.97, 0.9999), InDisk(0.97, 0.9999));  // near the rim
          break;
        case 2: {
          const ExtComplex p = InDisk(0.01, 0.99);  // through the centre, and nearly
          Segment(p, CMul(p, MakeComplex(Real(-Uniform(0.1, 1)), Real(Uniform(-1e-3, 1e-3)))));
          Chord(p, CMul(p, MakeComplex(Real(-1), Real(0))));
          break;
        }
        case 3: {
          // The whole circle of a line: radius from a hair to thousands, centre beyond the rim.
          const double r = std::exp(Uniform(-7, 8));
          const double t = Uniform(0, 360);
          const double c = std::sqrt(1 + r * r);
          const double toward = t * std::acos(-1.0) / 180;
          Arc(Real(c * std::cos(toward)), Real(c * std::sin(toward)), Real(t + 90),
              Real(t + 270 - Uniform(0, 180)), Real(r));
          break;
        }
        case 4:
          Circle(InDisk(0, 0.99), Real(Uniform(0, 0.6)));
          Circle(InDisk(0, 3), Real(std::exp(Uniform(-8, 3))));
          break;
        case 5:
          Arc(Real(Uniform(-4, 4)), Real(Uniform(-4, 4)), Real(Uniform(-720, 720)),
              Real(Uniform(-720, 720)), Real(std::exp(Uniform(-8, 4))));
          break;
        case 6: {
          const double a = Uniform(-30, 30);
          const double spans[] = {0, 0.5, 2, 5, 360, 365, 1e4};
          Arc(Real(Uniform(-1, 1)), Real(Uniform(-1, 1)), Real(a), Real(a + spans[i / 8 % 7]),
              Real(Uniform(-1.5, 1.5)));  // negative radii too
          break;
        }
        default: {
          const std::string names[] = {"A", "z", "AB", "Qx", "pqr"};
          NamedPoint(InDisk(0, 0.999), Colour(), names[i / 8 % 5]);
          break;
        }
      }
    }
  }

  reference::Canvas canvas{display};
  std::mt19937_64 random{21};
};

TEST_F(DrawingIdentityTest, VariedFigureInCopyModeThenExclusiveOr) {
  DrawVariedFigure(1200);
  ASSERT_TRUE(SameScreen()) << "copy mode";
  SetExclusiveOr(true);
  DrawVariedFigure(1200);
  ASSERT_TRUE(SameScreen()) << "exclusive-or mode";
  // Drawn again in exclusive-or, the same outlines cancel; the screen stays the reference's.
  random.seed(21);
  DrawVariedFigure(1200);
  EXPECT_TRUE(SameScreen()) << "exclusive-or twice";
}

// The next value of the build's real type up or down.
template <class R>
R Neighbour(R v, bool up) {
  if constexpr (std::is_same_v<R, Real6>) {
    return up ? v.NextUp() : v.NextDown();
  } else {
    return std::nextafter(
        v, up ? std::numeric_limits<R>::infinity() : -std::numeric_limits<R>::infinity());
  }
}

// Corners whose exact pixel coordinate lies on a half pixel or a few units of the last place
// beside it: there double and the build's real type round apart unless the corner is
// computed the direct way.
TEST_F(DrawingIdentityTest, CornersOnHalfPixelsRoundAsTheDirectComputation) {
  const WorldWindow& window = display.window;
  const Real perPixelX = (window.xmax - window.xmin) / Real(639);
  const Real perPixelY = (window.ymax - window.ymin) / Real(479);
  for (int k = 0; k < 400; ++k) {
    SetColour(1 + k % 15);
    const Real r = Real(0.01) * Real(1 + k % 7);
    // Arcs from angle 0 and from 90, whose first corner is the centre plus r along one axis.
    Real cx = window.xmin + (Real(20 + k) + Real(0.5)) * perPixelX - r;
    Real cy = window.ymax - (Real(30 + k) + Real(0.5)) * perPixelY - r;
    for (int i = 0; i < 3; ++i) cx = Neighbour(cx, false), cy = Neighbour(cy, false);
    for (int nudge = 0; nudge < 7; ++nudge) {
      Arc(cx, Real(0.2), Real(0), Real(3), r);
      Arc(Real(0.2), cy, Real(90), Real(93), r);
      cx = Neighbour(cx, true);
      cy = Neighbour(cy, true);
    }
  }
  EXPECT_TRUE(SameScreen());
}

}  // namespace
}  // namespace gyro
