// The TRANSFORMATIONS group driven as a user drives it, with the figure's places checked
// against isometries worked out independently of the program.
#include <cmath>

#include "group_fixture.h"
#include "objects/geometry_queries.h"
#include "operations/transformation_maps.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

constexpr int kGroup = 7;
constexpr const char* kDisplacementPrompt = "Select beginning of displacement segment with mouse.";

class TransformOperationsTest : public GroupTest {
 protected:
  // A figure with a point c, one near the rim, a line and a midpoint; a and b at the given
  // pixels. No two points lie on each other, which would make the picture depend on which
  // was highlighted last.
  void MakeFigure(int ax, int ay, int bx, int by, ExtComplex c_ = Z(0)) {
    a = PointAtPixel(ax, ay, "a");
    b = PointAtPixel(bx, by, "b");
    line = LineOf(Definition::TwoPoints, {a, b});
    PointObject* c = Named(c_, "c");
    PointObject* d = Named(Z(-0.69, 0.69), "d");  // 0.976 from the centre
    PointOf(Definition::Midpoint, {c, d}, "e");
    Named(Z(0.3, 0.2), "f");
    FreeIdeal(200, "g");
  }
  void Run() { RunGroup(kGroup, TransformOperations); }
  std::string Centre() { return At(Z(0)); }

  PointObject* a = nullptr;
  PointObject* b = nullptr;
  LineObject* line = nullptr;
};

TEST_F(TransformOperationsTest, InstantTranslationTakesOToEAlongTheirLineAndGradualEndsThere) {
  struct Case {
    int ox, oy, ex, ey;
    ExtComplex c;
    bool apart;  // the objects still lie apart after the translation
  };
  // Across the disk, with a point at the centre; from the centre's pixel to near the rim,
  // which crowds the figure against the rim.
  const Case cases[] = {{150, 300, 350, 150, Z(0), true},
                        {234, 250, 420, 130, Z(0.2, -0.7), false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.ox << " " << k.oy);
    Start("wait 10");
    MakeFigure(k.ox, k.oy, k.ex, k.ey, k.c);
    const Complex o = AsComplex(WorldOf(k.ox, k.oy)), e = AsComplex(WorldOf(k.ex, k.ey));
    const auto start = Places();
    const LineGeometryValues ends = LineGeometry(line);
    std::map<std::string, Complex> instant;
    const std::string there = "click " + At(k.ox, k.oy) + "\nmove " + At(k.ex, k.ey) +
                              "\nwait 20\nclick " + At(k.ex, k.ey) + "\n";
    const std::string back = "click " + At(k.ex, k.ey) + "\nmove " + At(k.ox, k.oy) +
                             "\nwait 20\nclick " + At(k.ox, k.oy) + "\n";
    backend->Append(Choose(kGroup, 1) + there);
    backend->AppendCheck([&] {
      instant = Places();
      EXPECT_LT(std::abs(instant["a"] - e), kPlaceTolerance) << "o goes exactly to e";
      ExpectMapped(start, instant, [&](Complex z) { return TranslatedAlong(o, e, z); });
      const LineGeometryValues now = LineGeometry(line);
      EXPECT_LT(AsLong(EuclidDistance(now.End1, ends.End1)), kPlaceTolerance);
      EXPECT_LT(AsLong(EuclidDistance(now.End2, ends.End2)), kPlaceTolerance);
      EXPECT_EQ(shell->messageBox.text, kDisplacementPrompt) << "the item stays active";
      if (k.apart) EXPECT_EQ(PixelsBesidesTheFigure(), 0) << "the band is gone";
    });
    backend->Append(back);
    backend->AppendCheck([&] {
      ExpectMapped(start, Places(), [](Complex z) { return z; });
      EXPECT_EQ(PixelsBesidesTheFigure(), 0);
    });
    backend->Append(Choose(kGroup, 2) + there);
    backend->AppendCheck([&] {
      ExpectMapped(instant, Places(), [](Complex z) { return z; });
      EXPECT_EQ(Slept(), 35 * 20) << "35 steps of 20 ms";
      if (k.apart) EXPECT_EQ(PixelsBesidesTheFigure(), 0) << "the segment shown at each step is gone";
    });
    backend->Append("key q\nwait 10");
    Run();
    EXPECT_FALSE(backend->ScriptUsedUp()) << "Q leaves the group";
  }
}

}  // namespace
}  // namespace gyro
