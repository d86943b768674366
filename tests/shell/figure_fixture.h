#pragma once
// A shell on the scripted backend with construction objects made through their constructors,
// shown and added to the shell's object list as the operations do, and ways to put the
// pointer on them.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hypmath/hyperbolic_measures.h"
#include "objects/circle_object.h"
#include "objects/geometry_queries.h"
#include "objects/ideal_point_object.h"
#include "objects/line_object.h"
#include "objects/line_seg_object.h"
#include "objects/object_drawing.h"
#include "objects/point_object.h"
#include "objects/ray_object.h"
#include "shell_fixture.h"

namespace gyro {

inline ExtComplex Z(double re, double im = 0) { return MakeComplex(Real(re), Real(im)); }
inline long double AsLong(Real x) { return static_cast<long double>(x); }

class FigureTest : public ShellTest {
 protected:
  // A script of one long wait: the test places the pointer itself.
  void StartIdle() { Start("wait 100000000"); }

  // A look at the run when the script reaches this point; counted, so a test knows it ran.
  void Then(std::function<void()> check) {
    ++checksExpected;
    backend->AppendCheck([this, check] {
      ++checksRun;
      check();
    });
  }
  void TearDown() override { EXPECT_EQ(checksRun, checksExpected) << "a check was not reached"; }

  // Every object described by the object check, in order.
  void RecordDescriptions() {
    shell->showObjectInfo = [this](Shell&, const ConstructionObject* object) {
      described.push_back(object);
    };
  }

  // A parents list in the given order: the first parent ends at the head.
  static ObjectList Parents(std::initializer_list<ConstructionObject*> parents) {
    ObjectList list;
    ListInit(list);
    for (auto it = parents.end(); it != parents.begin();) ListAdd(*--it, list);
    return list;
  }
  template <class T>
  T* Add(T* object) {
    Show(object);
    ListAdd(object, shell->objectList);
    return object;
  }
  ObjectContext& context() { return shell->objectContext; }
  PointObject* Free(ExtComplex z, std::string_view name) {
    return Add(new PointObject(context(), Parents({}), z, Definition::Coordinate, name));
  }
  IdealPointObject* FreeIdeal(double degrees, std::string_view name) {
    const Real t = Real(degrees) * Pi<Real>() / Real(180);
    return Add(new IdealPointObject(context(), Parents({}), CCis(t), Definition::Coordinate, name));
  }
  PointObject* PointOf(Definition definition, std::initializer_list<ConstructionObject*> parents,
                       std::string_view name) {
    return Add(new PointObject(context(), Parents(parents), ComplexZero<Real>(), definition, name));
  }
  IdealPointObject* IdealOf(Definition definition, ConstructionObject* line, std::string_view name) {
    return Add(new IdealPointObject(context(), Parents({line}), ComplexOne<Real>(), definition,
                                    name));
  }
  LineObject* LineOf(Definition definition, std::initializer_list<ConstructionObject*> parents) {
    return Add(new LineObject(context(), Parents(parents), definition, ""));
  }
  LineSegObject* Segment(ConstructionObject* a, ConstructionObject* b) {
    return Add(new LineSegObject(context(), Parents({a, b}), Definition::TwoPoints, ""));
  }
  RayObject* RayOf(Definition definition, ConstructionObject* through, ConstructionObject* vertex) {
    return Add(new RayObject(context(), Parents({through, vertex}), definition, ""));
  }
  CircleObject* FixedCircle(ConstructionObject* centre, double radius) {
    return Add(new CircleObject(context(), Parents({centre}), Definition::FixedRadius,
                                Real(radius), ""));
  }
  CircleObject* CircleThrough(ConstructionObject* centre, ConstructionObject* onCircle) {
    return Add(new CircleObject(context(), Parents({centre, onCircle}),
                                Definition::Center_PointOnCirc, Real(0), ""));
  }

  int XOf(ExtComplex z) { return ScreenXOf(display(), z); }
  int YOf(ExtComplex z) { return ScreenYOf(display(), z); }
  // "X Y" of the pixel nearest to z, for script steps.
  std::string At(ExtComplex z) { return std::to_string(XOf(z)) + " " + std::to_string(YOf(z)); }
  ExtComplex WorldOf(int x, int y) { return MakeComplex(WorldX(display(), x), WorldY(display(), y)); }
  void PointerTo(int x, int y) { SetPointerPosition(display(), x, y); }
  void PointerTo(ExtComplex z) { PointerTo(XOf(z), YOf(z)); }
  int PixelAt(ExtComplex z) const {
    return Pixel(ScreenXOf(shell->display, z), ScreenYOf(shell->display, z));
  }

  std::vector<ConstructionObject*> Objects() {
    std::vector<ConstructionObject*> objects;
    ObjectList walk = shell->objectList;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) objects.push_back(ListCurrent(walk));
    return objects;
  }

  // Where the object is drawn: the pixels that change when it is hidden. The screen is left
  // as it was.
  std::vector<int> PixelsOf(ConstructionObject* object) {
    Framebuffer& screen = platform->framebuffer;
    const Framebuffer::Pixels before = screen.pixels();
    Hide(object);
    const Framebuffer::Pixels hidden = screen.pixels();
    Show(object);
    std::vector<int> changed;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
      if (before[i] != hidden[i]) changed.push_back(i);
      screen.Set(i % kScreenWidth, i / kScreenWidth, before[i]);
    }
    return changed;
  }

  // A pixel inside the disk on the object (a point's own place, or just inside the rim for
  // one on it) with nothing of any other object (of the same kind, when sameKindOnly) drawn
  // within 7 pixels, so that the pointer there is on this object and on no other. None when
  // there is no such pixel, also for an object that is not drawn at all. Reads no input.
  static constexpr bool kSameKindOnly = true;
  std::optional<std::pair<int, int>> SpotOnlyOn(ConstructionObject* object,
                                                bool sameKindOnly = false) {
    constexpr int kMargin = 7;
    std::vector<bool> others(kScreenWidth * kScreenHeight, false);
    for (ConstructionObject* other : Objects()) {
      if (other == object || (sameKindOnly && other->GetKind() != object->GetKind())) continue;
      for (int i : PixelsOf(other)) others[i] = true;
    }
    std::vector<int> candidates;
    const ObjectKind kind = object->GetKind();
    if (kind == ObjectKind::Point || kind == ObjectKind::IdealPoint) {
      ExtComplex p = Position(object);
      if (!IsFinite(p)) return std::nullopt;
      const Real r = Sqrt(CModSq(p));
      if (r > Real(0.99)) p = CScale(Real(0.99) / r, p);
      candidates.push_back(YOf(p) * kScreenWidth + XOf(p));
    } else {
      // From the middle of the drawing outwards: a segment's ends are not on it.
      candidates = PixelsOf(object);
      long sumX = 0, sumY = 0;
      for (int i : candidates) sumX += i % kScreenWidth, sumY += i / kScreenWidth;
      const long n = std::max<long>(1, static_cast<long>(candidates.size()));
      const long midX = sumX / n, midY = sumY / n;
      auto away = [&](int i) {
        const long dx = i % kScreenWidth - midX, dy = i / kScreenWidth - midY;
        return dx * dx + dy * dy;
      };
      std::stable_sort(candidates.begin(), candidates.end(),
                       [&](int p, int q) { return away(p) < away(q); });
    }
    for (int i : candidates) {
      const int x = i % kScreenWidth, y = i / kScreenWidth;
      if (!InsideUnitDisk(WorldOf(x, y))) continue;
      bool alone = true;
      for (int dy = -kMargin; dy <= kMargin && alone; ++dy) {
        for (int dx = -kMargin; dx <= kMargin && alone; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= kScreenWidth || ny >= kScreenHeight) continue;
          alone = !others[ny * kScreenWidth + nx];
        }
      }
      if (alone) return std::make_pair(x, y);
    }
    return std::nullopt;
  }
  // "X Y" of the object's spot, for script steps.
  std::string AtSpotOf(ConstructionObject* object) {
    const auto spot = SpotOnlyOn(object);
    EXPECT_TRUE(spot) << object->GetName() << " has no place of its own";
    return spot ? std::to_string(spot->first) + " " + std::to_string(spot->second) : "0 0";
  }

  // The script with every "@KEY" replaced by its place ("X Y").
  static std::string WithPlaces(std::string script,
                                const std::vector<std::pair<std::string, std::string>>& places) {
    for (const auto& [key, place] : places) {
      for (std::size_t at; (at = script.find("@" + key)) != std::string::npos;) {
        script.replace(at, key.size() + 1, place);
      }
    }
    return script;
  }

  std::vector<const ConstructionObject*> described;
  int checksExpected = 0;
  int checksRun = 0;
};

}  // namespace gyro
