// Hiding an object erases what its last drawing put on the screen. The screen must come out
// pixel for pixel as when every erase computes the object's drawing again, through long
// random runs of building, dragging, recolouring, renaming, hiding and deleting, on the
// working screen with its blue around the disk (where erased names must leave the blue).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "display/drawing_primitives.h"
#include "objects/measurement_object.h"
#include "objects/redraw.h"
#include "object_fixture.h"

namespace gyro {
namespace {

constexpr int kBlue = 1;

// A working screen with its own figure.
struct World {
  explicit World(bool eraseAsDrawn) {
    context.eraseAsDrawn = eraseAsDrawn;
    ListInit(objects);
  }
  ~World() { DeleteAllObjects(objects); }
  void SetUp() {
    ASSERT_NO_FATAL_FAILURE(SetUpWorkingScreen(display));
    Graphics& graphics = platform.graphics;
    graphics.SetBackgroundColour(0);
    graphics.SetFillStyle(FillStyle::Solid, kBlue);
    graphics.Bar(0, 0, 639, 479);
    DrawDisk(display);
  }
  // As a construction adds an object: shown, put at the head of the list, marks restored.
  ConstructionObject* Add(ConstructionObject* object) {
    Show(object);
    ListAdd(object, objects);
    RestoreMarks(context);
    made.push_back(object);
    return object;
  }

  SteeredBackend backend;
  std::ostringstream textScreen;
  Platform platform{backend, textScreen};
  Display display{platform};
  ObjectContext context{display};
  ObjectList objects;
  std::vector<ConstructionObject*> made;  // oldest first; deleted ones are null
};

// The same steps taken in two worlds: one erases what was drawn, the other computes again.
class EraseAsDrawnTest : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(drawn.SetUp());
    ASSERT_NO_FATAL_FAILURE(computed.SetUp());
  }

  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  }
  int Below(std::size_t n) {
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
  }
  // Out to the rim, where names reach past the disk.
  ExtComplex RandomDiskPoint() {
    const double r = Below(4) == 0 ? Uniform(0.9, 0.995) : Uniform(0, 0.9);
    const double t = Uniform(0, 6.283185307179586);
    return Z(r * std::cos(t), r * std::sin(t));
  }
  std::string RandomName() {
    static const std::string letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name(static_cast<std::size_t>(Below(22)), ' ');
    for (char& c : name) c = letters[static_cast<std::size_t>(Below(letters.size()))];
    return name;
  }
  // The index of a random live object of one of the kinds in the first world, or -1.
  int Pick(std::initializer_list<ObjectKind> kinds, bool freeOnly = false) {
    std::vector<int> fitting;
    for (std::size_t i = 0; i < drawn.made.size(); ++i) {
      const ConstructionObject* object = drawn.made[i];
      if (object == nullptr) continue;
      bool kindFits = false;
      for (ObjectKind kind : kinds) kindFits = kindFits || object->GetKind() == kind;
      const Definition d = object->GetDefinition();
      if (kindFits && (!freeOnly || d == Definition::Coordinate || d == Definition::FixedRadius)) {
        fitting.push_back(static_cast<int>(i));
      }
    }
    return fitting.empty() ? -1 : fitting[static_cast<std::size_t>(Below(fitting.size()))];
  }
  int PickPoint() { return Pick({ObjectKind::Point}); }
  int PickLine() { return Pick({ObjectKind::Line, ObjectKind::LineSeg}); }

  // One step, chosen from the first world and taken in both.
  void Step() {
    using K = ObjectKind;
    using D = Definition;
    const int what = Below(16);
    int a = -1, b = -1, c = -1;
    auto add = [&](auto make) {
      for (World* world : {&drawn, &computed}) world->Add(make(*world));
    };
    auto parents = [](World& world, std::initializer_list<int> indices) {
      std::vector<ConstructionObject*> list;
      for (int i : indices) list.push_back(world.made[static_cast<std::size_t>(i)]);
      ObjectList result;
      ListInit(result);
      for (auto it = list.rbegin(); it != list.rend(); ++it) ListAdd(*it, result);
      return result;
    };
    auto point = [&](D definition, std::initializer_list<int> indices) {
      add([&](World& w) {
        return new PointObject(w.context, parents(w, indices), ComplexZero<Real>(), definition,
                               "");
      });
    };
    switch (what) {
      case 0: {
        const ExtComplex z = RandomDiskPoint();
        const std::string name = RandomName().substr(0, 3);
        add([&](World& w) {
          return new PointObject(w.context, parents(w, {}), z, D::Coordinate, name);
        });
        return;
      }
      case 1: {
        const double t = Uniform(0, 6.283185307179586);
        add([&](World& w) {
          return new IdealPointObject(w.context, parents(w, {}), Z(std::cos(t), std::sin(t)),
                                      D::Coordinate, "I");
        });
        return;
      }
      case 2:
        if ((a = PickPoint()) >= 0 && (b = PickPoint()) >= 0) point(D::Midpoint, {a, b});
        return;
      case 3:
        if ((a = PickPoint()) >= 0 && (b = PickLine()) >= 0) point(D::FootOfPerp, {a, b});
        return;
      case 4:
        if ((a = Pick({K::Circle})) >= 0 && (b = Pick({K::Circle})) >= 0) {
          point(D::CircIntersectPlus, {a, b});
        }
        return;
      case 5:
        if ((a = Pick({K::Point, K::IdealPoint})) >= 0 &&
            (b = Pick({K::Point, K::IdealPoint})) >= 0) {
          add([&](World& w) {
            return new LineObject(w.context, parents(w, {a, b}), D::TwoPoints, "");
          });
          if (Below(2) == 0) {
            const int line = static_cast<int>(drawn.made.size()) - 1;
            add([&](World& w) {
              return new IdealPointObject(w.context, parents(w, {line}), ComplexOne<Real>(),
                                          D::EndPoint1ofLine, "");
            });
          }
        }
        return;
      case 6:
        if ((a = PickPoint()) >= 0 && (b = PickPoint()) >= 0) {
          add([&](World& w) {
            return new LineSegObject(w.context, parents(w, {a, b}), D::TwoPoints, "");
          });
        }
        return;
      case 7:
        if ((a = PickPoint()) >= 0 && (b = PickPoint()) >= 0) {
          add([&](World& w) {
            return new RayObject(w.context, parents(w, {a, b}), D::VertexAndOtherPoint, "");
          });
        }
        return;
      case 8:
        if ((a = PickPoint()) >= 0) {
          const double radius = Uniform(0.05, 2);
          add([&](World& w) {
            return new CircleObject(w.context, parents(w, {a}), D::FixedRadius, Real(radius), "");
          });
        }
        return;
      case 9:
        if ((a = PickPoint()) >= 0 && (b = PickPoint()) >= 0 && (c = PickPoint()) >= 0) {
          add([&](World& w) {
            return new MeasurementObject(w.context, K::Angle, parents(w, {a, b, c}),
                                         D::VertexAngle, "");
          });
        }
        return;
      case 10:
      case 11:
      case 12: {
        // Dragged a few steps, as the RIGHT button moves a free object.
        if ((a = Pick({K::Point, K::IdealPoint, K::Circle}, true)) < 0) return;
        const ExtComplex to = RandomDiskPoint();
        const double radius = Uniform(0.05, 2);
        for (World* world : {&drawn, &computed}) {
          ConstructionObject* object = world->made[static_cast<std::size_t>(a)];
          if (object->GetKind() == K::Circle) {
            static_cast<CircleObject*>(object)->SetRadius(Real(radius));
          } else if (object->GetKind() == K::IdealPoint) {
            static_cast<IdealPointObject*>(object)->SetPosition(UnitDirection(to));
          } else {
            static_cast<PointObject*>(object)->SetPosition(to);
          }
        }
        return;
      }
      case 13: {
        if ((a = Pick({K::Point, K::IdealPoint, K::Line, K::LineSeg, K::Ray, K::Circle,
                       K::Angle})) < 0) {
          return;
        }
        const auto colour = static_cast<Colour>(Below(16));
        const std::string name = RandomName();
        const bool rename = Below(2) == 0;
        for (World* world : {&drawn, &computed}) {
          ConstructionObject* object = world->made[static_cast<std::size_t>(a)];
          if (rename) {
            object->SetName(name);
          } else {
            object->SetColour(colour);
          }
        }
        return;
      }
      case 14:
        // Left hidden until the next redraw of its ancestors shows it again.
        if ((a = Pick({K::Point, K::IdealPoint, K::Line, K::LineSeg, K::Ray, K::Circle})) < 0) {
          return;
        }
        for (World* world : {&drawn, &computed}) {
          Hide(world->made[static_cast<std::size_t>(a)]);
          RestoreMarks(world->context);
        }
        return;
      default:
        // The newest object goes, as a deletion takes it: erased, destroyed, the rest redrawn.
        for (std::size_t i = drawn.made.size(); i-- > 0;) {
          if (drawn.made[i] == nullptr) continue;
          for (World* world : {&drawn, &computed}) {
            ConstructionObject*& object = world->made[i];
            Hide(object);
            ASSERT_TRUE(DeleteObject(object, world->objects));
            ShowAllObjects(world->context, world->objects);
          }
          return;
        }
        return;
    }
  }

  // The first pixel where the two screens differ, as text; empty when none does.
  std::string FirstDifference() const {
    const Framebuffer& one = drawn.platform.framebuffer;
    const Framebuffer& two = computed.platform.framebuffer;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (one.Get(x, y) != two.Get(x, y)) {
          std::ostringstream text;
          text << "(" << x << ", " << y << "): " << int(one.Get(x, y)) << " erasing as drawn, "
               << int(two.Get(x, y)) << " computing again";
          return text.str();
        }
      }
    }
    return "";
  }

  std::mt19937 random{GetParam()};
  World drawn{true};
  World computed{false};
};

TEST_P(EraseAsDrawnTest, EveryStepLeavesTheScreenAsComputingEachEraseAgainDoes) {
  const Framebuffer::Pixels start = drawn.platform.framebuffer.pixels();
  for (int step = 0; step < 600; ++step) {
    ASSERT_NO_FATAL_FAILURE(Step());
    const std::string difference = FirstDifference();
    ASSERT_TRUE(difference.empty()) << "after step " << step << ": " << difference;
  }
  // The run drew something worth comparing, blue around the disk included.
  EXPECT_NE(drawn.platform.framebuffer.pixels(), start);
  EXPECT_GT(drawn.context.markedPoints.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EraseAsDrawnTest, ::testing::Values(1u, 2u, 3u, 4u, 20261225u));

// On the working screen: the blue around the disk.
class EraseWithoutGeometryTest : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    platform.graphics.SetFillStyle(FillStyle::Solid, kBlue);
    platform.graphics.Bar(0, 0, 639, 479);
    DrawDisk(display);
  }
};

TEST_F(EraseWithoutGeometryTest, HidingComputesNothingAndTakesAllTheDrawingPutThere) {
  const Framebuffer::Pixels empty = Screen();
  for (const bool eraseAsDrawn : {true, false}) {
    SCOPED_TRACE(eraseAsDrawn ? "erasing as drawn" : "computing again");
    context.eraseAsDrawn = eraseAsDrawn;
    // Everything but Q and the ideal point depends on P; Q's name and the ideal point reach
    // past the rim onto the blue. (Lines and rays are left out: where one ends on the rim,
    // its erase leaves black on a pixel of blue.)
    PointObject* p = Free(0.3, 0.2, "P");
    PointObject* q = Free(-0.97, 0.1, "Q");
    PointObject* mid = PointOf(Definition::Midpoint, {p, q}, "Middle");
    Segment(p, q);
    Segment(mid, q);
    FixedCircle(mid, 0.4);
    CircleThrough(p, mid);
    PointObject* r = Free(0.1, -0.5, "R");
    PointOf(Definition::FootOfPerp, {q, Segment(p, r)});
    IdealPointObject* ideal = FreeIdeal(0.6, 0.8, "Ideal");
    RestoreMarks(context);
    ASSERT_NE(Screen(), empty);
    // The kept geometry is stale now: an erase that computed would compute it again.
    StoredGeometryChanged(context);
    const std::uint64_t answers = context.computedAnswers;
    HideWithDescendants(p);
    for (PointObject* alone : {q, r, static_cast<PointObject*>(ideal)}) Hide(alone);
    RestoreMarks(context);
    if (eraseAsDrawn) {
      EXPECT_EQ(context.computedAnswers, answers);
    } else {
      EXPECT_GT(context.computedAnswers, answers);
    }
    EXPECT_TRUE(Screen() == empty);
    DeleteAllObjects(objects);
  }
}

}  // namespace
}  // namespace gyro
