// The replay script that builds a figure with every item of the six construction groups, run
// in this process: the figure it leaves, object by object, against how each was made and
// against the hyperbolic geometry computed here.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../operations/disk_geometry.h"
#include "figure_run.h"
#include "objects/ray_object.h"

namespace gyro {
namespace {

using disk::Geodesic;

std::string ScriptText() {
  // From the build's own record of the source folder: a packager's build maps __FILE__ to a
  // relative path that does not lead there from the test's folder.
  const auto path = std::filesystem::path(GYRO_E2E_SCRIPTS) / "every_construction_item.txt";
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EveryConstructionItemTest : public FigureRunTest {
 protected:
  static constexpr long double kNear = 1e-8L;

  static Geodesic GeodesicOf(const ConstructionObject* line) {
    const LineGeometryValues ends = LineGeometry(line);
    return {AsComplex(ends.End1), AsComplex(ends.End2)};
  }
  static long double LogRadius(const ConstructionObject* circle) {
    return std::log(static_cast<long double>(RadiusFactor(circle)));
  }
  // The Euclidean circle drawn is the hyperbolic circle: points at its radius from its centre,
  // in several directions, lie on it.
  static void ExpectCircleAbout(const ConstructionObject* circle, Complex centre,
                                long double radius) {
    EXPECT_NEAR(LogRadius(circle), radius, kNear) << circle->GetName();
    const EuclideanCircleValues drawn = EuclideanCircle(circle);
    for (long double theta : {0.0L, 2.0L, 4.0L}) {
      EXPECT_NEAR(std::abs(AtDistance(centre, radius, theta) - AsComplex(drawn.Centre)),
                  static_cast<long double>(drawn.Radius), kNear)
          << circle->GetName();
    }
  }
};

TEST_F(EveryConstructionItemTest, TheFigureHoldsEveryObjectAsItWasMade) {
  const std::string script = ScriptText();
  const std::size_t quit = script.find("\n# Quit");
  ASSERT_NE(quit, std::string::npos) << "no script, or no quit in it";
  Prepare(script.substr(0, quit));
  Check([this] {
    std::vector<ConstructionObject*> made = Objects();
    std::reverse(made.begin(), made.end());
    // How each was made, oldest first; parents by their place in this table.
    struct Made {
      const char* name;
      ObjectKind kind;
      Definition definition;
      std::vector<int> parents;
    };
    using K = ObjectKind;
    using D = Definition;
    const Made expected[] = {
        {"a", K::Point, D::Coordinate, {}},                      // 0
        {"b", K::Point, D::Coordinate, {}},                      // 1
        {"c", K::Point, D::Coordinate, {}},                      // 2
        {"d", K::Point, D::Coordinate, {}},                      // 3
        {"e", K::Point, D::Coordinate, {}},                      // 4, by polar coordinates
        {"f", K::Point, D::Midpoint, {0, 3}},                    // 5
        {"G", K::IdealPoint, D::Coordinate, {}},                 // 6, renamed from g
        {"h", K::IdealPoint, D::Coordinate, {}},                 // 7, by angle
        {"ab", K::LineSeg, D::TwoPoints, {0, 1}},                // 8
        {"ac", K::Line, D::TwoPoints, {0, 2}},                   // 9
        {"bd", K::Line, D::TwoPoints, {1, 3}},                   // 10
        {"gh", K::Line, D::TwoPoints, {6, 7}},                   // 11, named before the renaming
        {"acbd", K::Line, D::CommonPerp, {9, 10}},               // 12
        {"ab", K::Line, D::PerpBisector, {8}},                   // 13
        {"ghacbd", K::Line, D::AngBisectorPlus, {11, 12}},       // 14, B kept both
        {"ghacbd", K::Line, D::AngBisectorMinus, {11, 12}},      // 15
        {"eac", K::Line, D::DropPerp, {4, 9}},                   // 16
        {"hab", K::Line, D::DropPerp, {7, 8}},                   // 17, to the segment
        {"ebd", K::Line, D::AsymParallel1, {4, 10}},             // 18, the one clicked
        {"bCIRC", K::Circle, D::FixedRadius, {1}},               // 19, pulled
        {"dCIRC", K::Circle, D::FixedRadius, {3}},               // 20, typed
        {"feCIRC", K::Circle, D::Center_PointOnCirc, {5, 4}},    // 21
        {"i", K::Point, D::Midpoint, {0, 1}},                    // 22, of the segment
        {"X", K::Point, D::IntersectOfLines, {11, 12}},          // 23, renamed from j
        {"k", K::Point, D::CircIntersectPlus, {19, 20}},         // 24, B kept both
        {"l", K::Point, D::CircIntersectMinus, {19, 20}},        // 25
        {"m", K::Point, D::CircIntersectPlus, {20, 21}},         // 26, the one clicked; n went back
        {"n", K::Point, D::FootOfPerp, {2, 11}},                 // 27
        {"hc", K::Ray, D::VertexAndIdealPoint, {7, 2}},          // 28
        {"ed", K::Ray, D::VertexAndOtherPoint, {4, 3}},          // 29
        {"g", K::IdealPoint, D::EndPoint1ofLine, {10}},          // 30, g free again after renaming
        {"j", K::IdealPoint, D::EndPoint2ofLine, {10}},          // 31, j free again after renaming
    };
    ASSERT_EQ(made.size(), std::size(expected));
    for (std::size_t i = 0; i < made.size(); ++i) {
      const Made& want = expected[i];
      const ConstructionObject* object = made[i];
      EXPECT_EQ(object->GetName(), want.name) << i;
      EXPECT_EQ(object->GetKind(), want.kind) << want.name;
      EXPECT_EQ(DefinitionName(object->GetDefinition()), DefinitionName(want.definition))
          << want.name;
      std::vector<ConstructionObject*> parents;
      for (int p : want.parents) parents.push_back(made[p]);
      EXPECT_EQ(ParentsOf(object), parents) << want.name;
    }

    // Everything exists, and what lies on the rim lies on it.
    for (const ConstructionObject* object : made) {
      switch (object->GetKind()) {
        case K::Point:
          EXPECT_LT(std::abs(PlaceOf(object)), 1) << object->GetName();
          break;
        case K::IdealPoint:
          EXPECT_NEAR(std::abs(PlaceOf(object)), 1, kNear) << object->GetName();
          break;
        case K::Line:
        case K::LineSeg: {
          const Geodesic g = GeodesicOf(object);
          EXPECT_NEAR(std::abs(g.a), 1, kNear) << object->GetName();
          EXPECT_NEAR(std::abs(g.b), 1, kNear) << object->GetName();
          EXPECT_GT(std::abs(g.a - g.b), 0.01) << object->GetName();
          break;
        }
        case K::Circle:
          EXPECT_GT(RadiusFactor(object), 1) << object->GetName();
          break;
        case K::Ray:
          EXPECT_NEAR(std::abs(AsComplex(RayEnd(object))), 1, kNear) << object->GetName();
          break;
        default:
          ADD_FAILURE() << "a construction item made a measurement: " << object->GetName();
          break;
      }
    }

    auto at = [&](int i) { return PlaceOf(made[i]); };
    auto line = [&](int i) { return GeodesicOf(made[i]); };
    const Complex a = at(0), b = at(1), c = at(2), d = at(3), e = at(4), f = at(5);
    const Complex G = at(6), h = at(7), X = at(23);
    EXPECT_NEAR(std::abs(e - std::polar(std::tanh(0.7L), 250 * M_PIl / 180)), 0, kNear);
    EXPECT_NEAR(std::abs(h - std::polar(1.0L, 235 * M_PIl / 180)), 0, kNear);
    EXPECT_NEAR(Distance(f, a), Distance(a, d) / 2, kNear);
    EXPECT_NEAR(Distance(f, d), Distance(a, d) / 2, kNear);
    for (auto [point, onLine] : {std::pair{a, 8}, {b, 8}, {a, 9}, {c, 9}, {b, 10}, {d, 10},
                                 {e, 16}, {e, 18}, {X, 11}, {X, 12}, {at(27), 11}}) {
      EXPECT_NEAR(disk::OffGeodesic(point, line(onLine)), 0, kNear) << made[onLine]->GetName();
    }
    EXPECT_NEAR(disk::PairApart(line(11).a, line(11).b, G, h), 0, kNear);
    for (auto [one, other] : {std::pair{12, 9}, {12, 10}, {13, 8}, {16, 9}, {17, 8}}) {
      EXPECT_NEAR(disk::OffPerpendicular(line(one), line(other)), 0, kNear)
          << made[one]->GetName() << " on " << made[other]->GetName();
    }
    // The bisector of the segment passes through its middle; the perpendicular from h ends there.
    EXPECT_NEAR(disk::OffGeodesic(Along(a, b, 0.5L), line(13)), 0, kNear);
    EXPECT_NEAR(disk::NearerOf(h, line(17).a, line(17).b), 0, kNear);
    // Each angle bisector passes through the crossing and mirrors one line onto the other.
    for (int bisector : {14, 15}) {
      EXPECT_NEAR(disk::OffGeodesic(X, line(bisector)), 0, kNear);
      const Complex r1 = disk::Reflect(line(11).a, line(bisector));
      const Complex r2 = disk::Reflect(line(11).b, line(bisector));
      EXPECT_NEAR(disk::PairApart(r1, r2, line(12).a, line(12).b), 0, kNear);
    }
    EXPECT_GT(std::abs(line(14).a - line(15).a) + std::abs(line(14).b - line(15).b), 0.1);
    // The asymptotic parallel kept ends where bd ends first.
    EXPECT_NEAR(disk::NearerOf(line(10).a, line(18).a, line(18).b), 0, kNear);

    ExpectCircleAbout(made[19], b, LogRadius(made[19]));
    ExpectCircleAbout(made[20], d, 0.9L);
    ExpectCircleAbout(made[21], f, Distance(f, e));
    EXPECT_NEAR(Distance(at(22), a), Distance(a, b) / 2, kNear);
    EXPECT_NEAR(Distance(at(22), b), Distance(a, b) / 2, kNear);
    // Each crossing of two circles lies at both radii from both centres.
    struct Crossing {
      int point;
      Complex centre1;
      int circle1;
      Complex centre2;
      int circle2;
    };
    for (const Crossing& x : {Crossing{24, b, 19, d, 20}, {25, b, 19, d, 20}, {26, d, 20, f, 21}}) {
      EXPECT_NEAR(Distance(at(x.point), x.centre1), LogRadius(made[x.circle1]), kNear);
      EXPECT_NEAR(Distance(at(x.point), x.centre2), LogRadius(made[x.circle2]), kNear);
    }
    EXPECT_GT(std::abs(at(24) - at(25)), 0.01);
    // The foot: a right angle at it, seen from X on the same line.
    const Complex foot = at(27);
    EXPECT_NEAR(std::cosh(Distance(c, X)),
                std::cosh(Distance(c, foot)) * std::cosh(Distance(foot, X)), kNear);
    EXPECT_NEAR(std::abs(AsComplex(RayEnd(made[28])) - h), 0, kNear);
    const Complex end = AsComplex(RayEnd(made[29]));
    // Seen from the vertex d, the ray's end lies in the direction of e.
    EXPECT_NEAR(std::arg(disk::MoveToCentre(d, end) / disk::MoveToCentre(d, e)), 0, kNear);
    // The ends of bd are the ends of the geodesic through b and d.
    EXPECT_NEAR(disk::OffGeodesic(b, {at(30), at(31)}), 0, kNear);
    EXPECT_NEAR(disk::OffGeodesic(d, {at(30), at(31)}), 0, kNear);
  });
  Then(script.substr(quit));
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(trace.lines.back(), "exit 0");
}

}  // namespace
}  // namespace gyro
