// What a drawing notes must be exactly the calls it made: drawn in exclusive-or mode and erased
// from the notes in the same mode, every pixel comes back. The corners it notes keep the
// position they were rounded from, as a finer drawing needs them.
#include "display/drawn_shapes.h"

#include <cmath>
#include <random>

#include "display/arc_corners.h"
#include "display/drawing_primitives.h"
#include "display_fixture.h"

namespace gyro {
namespace {

class DrawnShapesTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    DrawDisk(display);
  }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  }
  ExtComplex InDisk(double low, double high) {
    const double t = Uniform(0, 2 * std::acos(-1.0)), d = Uniform(low, high);
    return MakeComplex(Real(d * std::cos(t)), Real(d * std::sin(t)));
  }
  std::mt19937_64 random{7};
};

TEST_F(DrawnShapesTest, ErasingTheNotedCallsInExclusiveOrGivesEveryPixelBack) {
  Graphics& graphics = platform.graphics;
  const Framebuffer::Pixels start = platform.framebuffer.pixels();
  graphics.SetWriteMode(WriteMode::ExclusiveOr);
  graphics.SetColour(13);
  DrawnShapes noted;
  for (int i = 0; i < 400; ++i) {
    switch (i % 5) {
      case 0:
        DrawSegmentArc(display, InDisk(0, 0.999), InDisk(0, 0.999), &noted);
        break;
      case 1: {
        const ExtComplex p = InDisk(0.01, 0.99);  // on a diameter: a straight chord
        DrawSegmentArc(display, p, CMul(p, MakeComplex(Real(-Uniform(0.1, 1)), Real(0))), &noted);
        break;
      }
      case 2:
        DrawCircle(display, InDisk(0, 1.5), Real(Uniform(0, 0.8)), &noted);
        break;
      case 3:
        // Wound more than once, backwards, tiny and huge, off the screen.
        DrawArc(display, InDisk(0, 4), Real(Uniform(-720, 720)), Real(Uniform(-720, 720)),
                Real(std::exp(Uniform(-8, 6))), &noted);
        break;
      default:
        DrawSegment(display, InDisk(0, 1.2), InDisk(0, 1.2), &noted);
        break;
    }
  }
  ASSERT_NE(platform.framebuffer.pixels(), start);
  noted.Erase(display);
  EXPECT_TRUE(platform.framebuffer.pixels() == start);
  // Emptied, the notes erase nothing.
  noted.Clear();
  EXPECT_TRUE(noted.Empty());
  DrawSegment(display, MakeComplex(Real(-0.5), Real(0)), MakeComplex(Real(0.5), Real(0.2)));
  const Framebuffer::Pixels drawn = platform.framebuffer.pixels();
  noted.Erase(display);
  EXPECT_TRUE(platform.framebuffer.pixels() == drawn);
}

// The pixel position of a world coordinate, worked out in long double from the window.
long double ExactX(const Display& display, long double x) {
  const WorldWindow& w = display.window;
  return (x - static_cast<long double>(w.xmin)) * 639.0L /
         (static_cast<long double>(w.xmax) - static_cast<long double>(w.xmin));
}
long double ExactY(const Display& display, long double y) {
  const WorldWindow& w = display.window;
  return (static_cast<long double>(w.ymax) - y) * 479.0L /
         (static_cast<long double>(w.ymax) - static_cast<long double>(w.ymin));
}

TEST_F(DrawnShapesTest, CornersKeepThePositionTheyWereRoundedFrom) {
  struct Arc {
    const char* what;
    double cx, cy, a, b, r;
  };
  const Arc arcs[] = {
      {"a line's circle near the rim", 1.2, 0.3, 100, 250, 0.7},
      {"a small circle about the centre", 0, 0, 0, 360, 0.01},
      {"a huge circle of a line near a diameter", 3e4, 1e4, 161.5, 162.5, 31622.8},
      {"off the screen", 25, -30, -50, 300, 2},
  };
  for (const Arc& arc : arcs) {
    SCOPED_TRACE(arc.what);
    const ArcCorners corners(display, Real(arc.cx), Real(arc.cy), Real(arc.a), Real(arc.b),
                             Real(arc.r));
    ASSERT_GT(corners.Count(), 1);
    for (int i = 0; i < corners.Count(); ++i) {
      ASSERT_TRUE(corners.Finite(i));
      const ScreenPoint& p = corners.Points()[i];
      const long double t =
          (i == corners.Count() - 1 ? arc.b : arc.a + 2.0L * i) * std::acos(-1.0L) / 180;
      const long double x = ExactX(display, arc.cx + arc.r * std::cos(t));
      const long double y = ExactY(display, arc.cy + arc.r * std::sin(t));
      // Both builds round their reals to within a few units in the last place of 40 bits.
      const long double tolerance = 1e-6L * (1 + std::fabs(x) + std::fabs(y));
      EXPECT_NEAR(p.preciseX, x, tolerance) << "corner " << i;
      EXPECT_NEAR(p.preciseY, y, tolerance) << "corner " << i;
      // The pixel is the position rounded, where the 16-bit range does not clamp it.
      if (std::fabs(x) < 30000) {
        EXPECT_LE(std::fabs(p.preciseX - p.x), 0.5) << "corner " << i;
      }
      if (std::fabs(y) < 30000) {
        EXPECT_LE(std::fabs(p.preciseY - p.y), 0.5) << "corner " << i;
      }
    }
  }
  for (const double x : {-1.0, -0.3, 0.0, 0.371, 0.999}) {
    const ScreenPoint p = ScreenPointOf(display, Real(x), Real(-x / 2));
    EXPECT_EQ(p.x, ScreenX(display, Real(x)));
    EXPECT_EQ(p.y, ScreenY(display, Real(-x / 2)));
    EXPECT_NEAR(p.preciseX, ExactX(display, x), 1e-6);
    EXPECT_NEAR(p.preciseY, ExactY(display, -x / 2), 1e-6);
  }
}

}  // namespace
}  // namespace gyro
