// Long seeded random sequences of building, dragging, transforming and deleting objects of
// every definition; after each step the object list and the parents and children lists must
// still form the dependency graph the rest of the program relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "hypmath/disk_isometries.h"
#include "object_fixture.h"

namespace gyro {
namespace {

// Drives a seeded random walk over the construction objects and checks the dependency graph after
// each step. A step builds, deletes, drags or transforms, taking its operands from the fixture's
// shared object list, which is first copied into a vector so that a loop does not depend on the
// list's cursor or on changes made while it runs. CheckGraph then compares parents, children and
// list order; less often, the geometric answers are tested for being well formed and equal to
// recomputed ones. The choices draw from one engine, so adding or removing a draw changes the
// whole sequence after it.
std::vector<ConstructionObject*> Items(ObjectList list) {
  std::vector<ConstructionObject*> items;
  for (ListReset(list); !ListAtEnd(list); ListNext(list)) items.push_back(ListCurrent(list));
  return items;
}

class FigureInvariantsTest : public ObjectTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  }
  // Uniform over 0 to n - 1. n must be at least 1: for 0 the unsigned n - 1 would wrap round to
  // the largest value, so callers rule out an empty vector first.
  int Below(std::size_t n) {
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
  }
  // The radius stays below 0.9 to keep the point clear of the unit circle, near which hyperbolic
  // distances grow without bound.
  ExtComplex RandomDiskPoint() {
    const double r = Uniform(0, 0.9), t = Uniform(0, 6.283185307179586);
    return Z(r * std::cos(t), r * std::sin(t));
  }
  // Asks all three queries whatever the kind, because a query that does not fit the object gives
  // its undefined answer; one real answer is enough. For the radius factor, -1 is the undefined
  // one.
  static bool Defined(const ConstructionObject* object) {
    return IsFinite(Position(object)) || IsFinite(LineGeometry(object).End1) ||
           RadiusFactor(object) != Real(-1);
  }
  // A random object of one of the kinds, mostly one whose geometry is defined, so that the
  // figure keeps growing from real geometry; none when there is none.
  ConstructionObject* Pick(std::initializer_list<ObjectKind> kinds) {
    // Four picks in five insist on defined geometry; the fifth also admits undefined objects, so
    // that building on undefined parents is exercised too.
    const bool definedOnly = Below(5) > 0;
    std::vector<ConstructionObject*> fitting;
    for (ConstructionObject* object : Items(objects)) {
      if (std::find(kinds.begin(), kinds.end(), object->GetKind()) != kinds.end() &&
          (!definedOnly || Defined(object))) {
        fitting.push_back(object);
      }
    }
    return fitting.empty() ? nullptr : fitting[static_cast<std::size_t>(Below(fitting.size()))];
  }
  ConstructionObject* PickPoint() { return Pick({ObjectKind::Point}); }
  ConstructionObject* PickLine() { return Pick({ObjectKind::Line, ObjectKind::LineSeg}); }

  // Builds one object of a random kind and definition when its parents exist.
  void BuildSomething() {
    using K = ObjectKind;
    using D = Definition;
    ConstructionObject* a = nullptr;
    ConstructionObject* b = nullptr;
    // The draw is 0 to 21, which leaves just 21 for the default. Doubled labels give free points,
    // circle intersections and lines through two points twice the weight of the other cases. When
    // a parent is missing, the step builds nothing.
    switch (Below(22)) {
      case 0:
      case 1:
        Free(Re(RandomDiskPoint()), Im(RandomDiskPoint()));
        return;
      case 2: {
        const double t = Uniform(0, 6.283185307179586);
        FreeIdeal(std::cos(t), std::sin(t));
        return;
      }
      case 3:
        // The two picks are independent and may return the same object, so degenerate definitions
        // such as the midpoint of a point and itself turn up as well.
        if ((a = PickPoint()) && (b = PickPoint())) PointOf(D::Midpoint, {a, b});
        return;
      case 4:
        if ((a = PickLine()) && (b = PickLine())) PointOf(D::IntersectOfLines, {a, b});
        return;
      case 5:
        if ((a = PickPoint()) && (b = PickLine())) PointOf(D::FootOfPerp, {a, b});
        return;
      case 6:
      case 7:
        if ((a = Pick({K::Circle})) && (b = Pick({K::Circle}))) {
          PointOf(Below(2) ? D::CircIntersectPlus : D::CircIntersectMinus, {a, b});
        }
        return;
      case 8:
        if ((a = PickLine())) {
          const D end = Below(2) ? D::EndPoint1ofLine : D::EndPoint2ofLine;
          // The same end can be built as an ideal point or as an ordinary point object, so both
          // kinds meet this definition.
          if (Below(2)) {
            IdealOf(end, a);
          } else {
            PointOf(end, {a});
          }
        }
        return;
      case 9:
      case 10:
        if ((a = Pick({K::Point, K::IdealPoint})) && (b = Pick({K::Point, K::IdealPoint}))) {
          LineThrough(a, b);
        }
        return;
      case 11:
        if ((a = PickPoint()) && (b = PickPoint())) Segment(a, b);
        return;
      case 12:
        if ((a = PickPoint()) && (b = PickLine())) LineOf(D::DropPerp, {a, b});
        return;
      case 13:
        if ((a = PickLine()) && (b = PickLine())) LineOf(D::CommonPerp, {a, b});
        return;
      case 14:
        if ((a = Pick({K::LineSeg}))) LineOf(D::PerpBisector, {a});
        return;
      case 15:
        if ((a = PickLine()) && (b = PickLine())) {
          LineOf(Below(2) ? D::AngBisectorPlus : D::AngBisectorMinus, {a, b});
        }
        return;
      case 16:
        if ((a = PickPoint()) && (b = PickLine())) {
          LineOf(Below(2) ? D::AsymParallel1 : D::AsymParallel2, {a, b});
        }
        return;
      case 17:
        if ((a = PickPoint()) && (b = PickPoint())) RayOf(D::VertexAndOtherPoint, a, b);
        return;
      case 18:
        if ((a = Pick({K::IdealPoint})) && (b = PickPoint())) RayOf(D::VertexAndIdealPoint, a, b);
        return;
      case 19:
        if ((a = PickPoint())) FixedCircle(a, Uniform(0.05, 2));
        return;
      case 20:
        if ((a = PickPoint()) && (b = PickPoint())) CircleThrough(a, b);
        return;
      default:
        Drag();
        return;
    }
  }

  void Drag() {
    ConstructionObject* object =
        Pick({ObjectKind::Point, ObjectKind::IdealPoint, ObjectKind::Circle});
    if (object == nullptr) return;
    if (auto* ideal = dynamic_cast<IdealPointObject*>(object)) {
      // An ideal point derived from a line is left alone; a free one moves to another point of
      // modulus 1. Points and circles below get the call whatever their definition.
      if (ideal->GetDefinition() == Definition::Coordinate) {
        const double t = Uniform(0, 6.283185307179586);
        ideal->SetPosition(Z(std::cos(t), std::sin(t)));
      }
    } else if (auto* point = dynamic_cast<PointObject*>(object)) {
      point->SetPosition(RandomDiskPoint());
    } else if (auto* circle = dynamic_cast<CircleObject*>(object)) {
      circle->SetRadius(Real(Uniform(0.05, 2)));
    }
  }

  // Hides each object, newest first, before moving it, then shows them all.
  void TransformAll() {
    const Transformation t{RotationAbout(Real(Uniform(-90, 90)), RandomDiskPoint()), true};
    for (ConstructionObject* object : Items(objects)) {
      Hide(object);
      object->Transform(t);
    }
    // Showing is a second pass, so that what is shown rests on parents that have already been
    // transformed.
    for (ConstructionObject* object : Items(objects)) Show(object);
  }

  void DeleteSomething() {
    const std::vector<ConstructionObject*> all = Items(objects);
    if (all.empty()) return;
    ConstructionObject* object = all[static_cast<std::size_t>(Below(all.size()))];
    // Read before the deletion, after which the object may be gone. An object with children must
    // be refused: it stays shown and the reference to it stays set. A childless one is hidden
    // first, and its reference must come back null.
    const bool childless = ListIsEmpty(object->GetChildren());
    if (childless) Hide(object);
    ConstructionObject* reference = object;
    EXPECT_EQ(DeleteObject(reference, objects), childless);
    EXPECT_EQ(reference == nullptr, childless);
  }

  // Age is the index in the object list, so a parent must have the larger age. With that order
  // strict along every parent link, the graph cannot contain a cycle.
  void CheckGraph() {
    const std::vector<ConstructionObject*> all = Items(objects);
    std::map<const ConstructionObject*, std::size_t> age;  // 0 for the newest
    for (std::size_t i = 0; i < all.size(); ++i) {
      ASSERT_TRUE(age.emplace(all[i], i).second) << "an object is in the list twice";
    }
    for (ConstructionObject* object : all) {
      // Counts repeats: a midpoint built from one point twice gives that parent a count of 2, and
      // the parent must then list the child twice.
      std::map<const ConstructionObject*, int> asParent;
      for (ConstructionObject* parent : Items(object->GetParents())) {
        ASSERT_TRUE(age.count(parent)) << "a parent is not in the object list";
        ASSERT_GT(age[parent], age[object]) << "a parent is newer than its child";
        ++asParent[parent];
      }
      for (auto [parent, times] : asParent) {
        const auto children = Items(parent->GetChildren());
        ASSERT_EQ(std::count(children.begin(), children.end(), object), times)
            << "children and parents lists disagree";
      }
      const auto children = Items(object->GetChildren());
      for (std::size_t i = 0; i < children.size(); ++i) {
        ASSERT_TRUE(age.count(children[i])) << "a child is not in the object list";
        // From this side presence is enough, since the numbers of links are compared from the
        // child's side above.
        const auto parents = Items(children[i]->GetParents());
        ASSERT_NE(std::find(parents.begin(), parents.end(), object), parents.end());
        // Equal ages are allowed because a child that uses this object twice stands in the list
        // twice.
        if (i > 0) {
          ASSERT_LE(age[children[i - 1]], age[children[i]]) << "children not newest first";
        }
      }
    }
  }

  // Every answer is a finite value or the undefined one, and the hit tests run on it.
  void CheckAnswers() {
    PointAt(RandomDiskPoint());
    for (ConstructionObject* object : Items(objects)) {
      const ExtComplex p = Position(object);
      ASSERT_TRUE(IsFinite(p) || IsUndefined(p));
      const LineGeometryValues line = LineGeometry(object);
      // A line has both ends or neither; in the same way a circle's finite centre must come with a
      // radius other than -1.
      ASSERT_EQ(IsFinite(line.End1), IsFinite(line.End2));
      const Real f = RadiusFactor(object);
      ASSERT_TRUE(f == Real(-1) || (IsFinite(f) && f > Real(0)));
      const EuclideanCircleValues circle = EuclideanCircle(object);
      ASSERT_EQ(IsFinite(circle.Centre), circle.Radius != Real(-1));
      // The result is dropped: the point is that the hit test runs on defined and undefined
      // geometry alike.
      object->IsNear();
    }
  }

  // Every answer of every object, as kept and as recomputed from scratch.
  void CheckKeptAnswersAreFresh() {
    // Each object adds six points, in list order, so a failing index i belongs to object i / 6.
    // Answer 15 = 2 * 6 + 3 is the line.Centre of the third object.
    auto answers = [&] {
      std::vector<ExtComplex> values;
      std::vector<Real> reals;
      for (ConstructionObject* object : Items(objects)) {
        const LineGeometryValues line = LineGeometry(object);
        const EuclideanCircleValues circle = EuclideanCircle(object);
        values.insert(values.end(), {Position(object), line.End1, line.End2, line.Centre,
                                     RayEnd(object), circle.Centre});
        reals.insert(reals.end(), {RadiusFactor(object), circle.Radius});
      }
      return std::pair{values, reals};
    };
    // The kept answers must be read before the switch goes off. It is back on before the first
    // assertion, because a failing ASSERT returns at once and would skip the line that restores
    // it.
    const auto kept = answers();
    context.keepComputedGeometry = false;
    const auto fresh = answers();
    context.keepComputedGeometry = true;
    for (std::size_t i = 0; i < kept.first.size(); ++i) {
      ASSERT_TRUE(CEqual(kept.first[i], fresh.first[i])) << "answer " << i;
    }
    ASSERT_EQ(kept.second, fresh.second);
  }

  // Seeded from the test parameter. The test framework makes a new fixture for each seed, so no
  // sequence inherits objects or draws from another.
  std::mt19937 random{GetParam()};
};

TEST_P(FigureInvariantsTest, GraphStaysConsistentThroughRandomBuildingAndDeleting) {
  for (int step = 0; step < 1500; ++step) {
    // Of 20 values, 11 build, 6 delete, 2 drag and 1 transforms. A deletion that hits an object
    // with children changes nothing, so fewer steps shrink the figure than the 6 suggest.
    const int what = Below(20);
    if (what < 11) {
      BuildSomething();
    } else if (what < 17) {
      DeleteSomething();
    } else if (what < 19) {
      Drag();
    } else {
      TransformAll();
    }
    // An ASSERT inside a helper returns from that helper alone; the wrapper makes the test stop as
    // well, at the first step that breaks the graph.
    ASSERT_NO_FATAL_FAILURE(CheckGraph()) << "after step " << step;
    if (step % 25 == 0) {
      ASSERT_NO_FATAL_FAILURE(CheckAnswers()) << "after step " << step;
    }
    // Recomputing without kept answers costs a walk of every path, so only while small.
    if (step < 400 && step % 20 == 0) {
      ASSERT_NO_FATAL_FAILURE(CheckKeptAnswersAreFresh()) << "after step " << step;
    }
  }
  // Everything still there leaves with one call, the order of the list notwithstanding.
}

INSTANTIATE_TEST_SUITE_P(Seeds, FigureInvariantsTest, ::testing::Values(1u, 2u, 3u, 20240611u));

}  // namespace
}  // namespace gyro
