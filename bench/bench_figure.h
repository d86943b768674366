#pragma once
// The figures the benchmarks measure on: the working screen on the scripted backend, with
// objects of every kind and definition built on a few free points, or the chain in which
// each point is the midpoint of the two before it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/mouse_layer.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/line_reader.h"
#include "display/world_window.h"
#include "objects/circle_object.h"
#include "objects/geometry_queries.h"
#include "objects/ideal_point_object.h"
#include "objects/line_object.h"
#include "objects/line_seg_object.h"
#include "objects/name_pool.h"
#include "objects/object_drawing.h"
#include "objects/point_object.h"
#include "objects/ray_object.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"

namespace gyro {

inline ExtComplex Z(double re, double im) { return MakeComplex(Real(re), Real(im)); }

inline ObjectList Parents(std::initializer_list<ConstructionObject*> parents) {
  ObjectList list;
  ListInit(list);
  for (auto it = parents.end(); it != parents.begin();) ListAdd(*--it, list);
  return list;
}

// How many objects depend on the object, by any number of paths.
inline std::size_t DescendantCount(ConstructionObject* object) {
  std::set<ConstructionObject*> seen;
  std::vector<ConstructionObject*> open = {object};
  while (!open.empty()) {
    ObjectList children = open.back()->GetChildren();
    open.pop_back();
    for (; !ListAtEnd(children); ListNext(children)) {
      if (seen.insert(ListCurrent(children)).second) open.push_back(ListCurrent(children));
    }
  }
  return seen.size();
}

// Step `step` (from 1) of a drag that goes somewhere: round a small circle from start, a new
// place each step, as a pointer drags in the window.
inline ExtComplex CirclingPlace(const ExtComplex& start, int step) {
  const double angle = step * 0.0137;
  return CAdd(start, Z(0.05 * std::cos(angle) - 0.05, 0.05 * std::sin(angle)));
}

// The working screen on the scripted backend, and an object list to build on.
// Moves the point back and forth by a pointer's step, once per iteration, as a drag does on
// every poll.
inline void DragBackAndForth(benchmark::State& state, PointObject* dragged) {
  const ExtComplex here = dragged->StoredPosition();
  const ExtComplex there = CAdd(here, Z(0.004, 0.002));
  bool away = false;
  for (auto _ : state) {
    away = !away;
    dragged->SetPosition(away ? there : here);
  }
}

class Figure {
 public:
  Figure() {
    Graphics& graphics = platform.graphics;
    graphics.RegisterLinkedDriver();
    graphics.RegisterLinkedFont(Font::Small);
    graphics.Start();
    MousePresent(display);
    SetWorldWindow(display, Real(-1.01), Real(1.1), Real(0.375));
    graphics.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
    ListInit(objects);
  }
  ~Figure() { DeleteAllObjects(objects); }

  template <class T>
  T* Add(T* object) {
    Show(object);
    ListAdd(object, objects);
    all.push_back(object);
    return object;
  }
  PointObject* FreePoint(double re, double im) {
    return Add(new PointObject(context, Parents({}), Z(re, im), Definition::Coordinate, Name()));
  }
  // The one-letter names the program gives points and ideal points, so that their labels are
  // drawn as in the program.
  std::string Name() { return NamePoolAllocate(names); }

  // Each point after the first two is the midpoint of the two before it.
  PointObject* BuildChain(int midpoints) {
    std::vector<ConstructionObject*> chain = {FreePoint(0.6, 0.1), FreePoint(-0.5, -0.4)};
    for (int i = 0; i < midpoints; ++i) {
      chain.push_back(Add(new PointObject(context, Parents({chain[chain.size() - 2], chain.back()}),
                                          ComplexZero<Real>(), Definition::Midpoint, Name())));
    }
    return static_cast<PointObject*>(chain[0]);
  }

  // Objects of every kind and definition on four free points and a free ideal point, each
  // built from earlier objects whose geometry is defined; answers the free point with the
  // most descendants.
  PointObject* BuildMixed(int count) {
    std::mt19937 random(7);
    const std::vector<PointObject*> free = {FreePoint(0.1, 0.2), FreePoint(-0.4, 0.3),
                                            FreePoint(0.5, -0.2), FreePoint(-0.2, -0.5)};
    Add(new IdealPointObject(context, Parents({}), Z(0.6, 0.8), Definition::Coordinate, Name()));
    auto pick = [&](std::initializer_list<ObjectKind> kinds) -> ConstructionObject* {
      std::vector<ConstructionObject*> fitting;
      for (ConstructionObject* object : all) {
        bool kindFits = false;
        for (ObjectKind kind : kinds) kindFits |= object->GetKind() == kind;
        if (kindFits && Defined(object)) fitting.push_back(object);
      }
      if (fitting.empty()) return nullptr;
      // Mostly recent objects, so that chains form as they do when a user builds.
      std::geometric_distribution<std::size_t> back(0.15);
      const std::size_t n = std::min(back(random), fitting.size() - 1);
      return fitting[fitting.size() - 1 - n];
    };
    using K = ObjectKind;
    using D = Definition;
    const auto points = {K::Point};
    const auto lines = {K::Line, K::LineSeg};
    int kind = 0;
    while (static_cast<int>(all.size()) < count) {
      ConstructionObject* a = nullptr;
      ConstructionObject* b = nullptr;
      switch (kind++ % 18) {
        case 0:
          if ((a = pick(points)) && (b = pick(points)) && a != b)
            Add(new LineObject(context, Parents({a, b}), D::TwoPoints, ""));
          break;
        case 1:
          if ((a = pick(points)) && (b = pick(points)) && a != b)
            Add(new LineSegObject(context, Parents({a, b}), D::TwoPoints, ""));
          break;
        case 2:
          if ((a = pick(points)) && (b = pick(points)))
            Add(new PointObject(context, Parents({a, b}), ComplexZero<Real>(), D::Midpoint,
                                Name()));
          break;
        case 3:
          if ((a = pick(lines)) && (b = pick(lines)))
            Add(new PointObject(context, Parents({a, b}), ComplexZero<Real>(), D::IntersectOfLines,
                                Name()));
          break;
        case 4:
          if ((a = pick(points)) && (b = pick(lines)))
            Add(new PointObject(context, Parents({a, b}), ComplexZero<Real>(), D::FootOfPerp,
                                Name()));
          break;
        case 5:
          if ((a = pick(points)) && (b = pick(lines)))
            Add(new LineObject(context, Parents({a, b}), D::DropPerp, ""));
          break;
        case 6:
          if ((a = pick(lines)) && (b = pick(lines)))
            Add(new LineObject(context, Parents({a, b}), D::CommonPerp, ""));
          break;
        case 7:
          if ((a = pick({K::LineSeg})))
            Add(new LineObject(context, Parents({a}), D::PerpBisector, ""));
          break;
        case 8:
          if ((a = pick(lines)) && (b = pick(lines)))
            Add(new LineObject(context, Parents({a, b}), D::AngBisectorPlus, ""));
          break;
        case 9:
          if ((a = pick(lines)) && (b = pick(lines)))
            Add(new LineObject(context, Parents({a, b}), D::AngBisectorMinus, ""));
          break;
        case 10:
          if ((a = pick(points)) && (b = pick(lines)))
            Add(new LineObject(context, Parents({a, b}),
                               kind % 2 ? D::AsymParallel1 : D::AsymParallel2, ""));
          break;
        case 11:
          if ((a = pick(points)) && (b = pick(points)) && a != b)
            Add(new RayObject(context, Parents({a, b}), D::VertexAndOtherPoint, ""));
          break;
        case 12:
          if ((a = pick({K::IdealPoint})) && (b = pick(points)))
            Add(new RayObject(context, Parents({a, b}), D::VertexAndIdealPoint, ""));
          break;
        case 13:
          if ((a = pick(points)))
            Add(new CircleObject(context, Parents({a}), D::FixedRadius, Real(0.3), ""));
          break;
        case 14:
          if ((a = pick(points)) && (b = pick(points)) && a != b)
            Add(new CircleObject(context, Parents({a, b}), D::Center_PointOnCirc, Real(0), ""));
          break;
        case 15:
          if ((a = pick({K::Circle})) && (b = pick({K::Circle})))
            Add(new PointObject(context, Parents({a, b}), ComplexZero<Real>(),
                                kind % 2 ? D::CircIntersectPlus : D::CircIntersectMinus, Name()));
          break;
        case 16:
          if ((a = pick(lines)))
            Add(new IdealPointObject(context, Parents({a}), ComplexOne<Real>(),
                                     kind % 2 ? D::EndPoint1ofLine : D::EndPoint2ofLine, Name()));
          break;
        default:
          if ((a = pick(lines)))
            Add(new PointObject(context, Parents({a}), ComplexZero<Real>(), D::EndPoint2ofLine,
                                Name()));
          break;
      }
    }
    PointObject* dragged = free[0];
    for (PointObject* point : free) {
      if (DescendantCount(point) > DescendantCount(dragged)) dragged = point;
    }
    return dragged;
  }

  // The spoke figure of bench/spoke_figure.sh, read from its drawing file, saved and read
  // again; answers its free point P, or nothing (with the reason) when the file cannot be
  // made or read, or when an object of it is not defined.
  PointObject* LoadSpokes(int count, std::string& problem) {
    std::string text;
    const std::string command = "bash " GYRO_SPOKE_FIGURE_SCRIPT " " + std::to_string(count);
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[65536];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
      }
      ::pclose(pipe);
    }
    for (int pass = 0; pass < 2; ++pass) {
      LineReader lines = LinesOfText(text);
      const DrawingReadCounts counts = ReadDrawing(lines, context, objects, names);
      if (counts.built == 0 || counts.skipped != 0) {
        problem = "the spoke figure could not be read";
        return nullptr;
      }
      if (pass == 0) {
        text = DrawingText(objects);
        DeleteAllObjects(objects);
        NamePoolClear(names);
        platform.graphics.ClearScreen();
      }
    }
    all.clear();
    PointObject* p = nullptr;
    ObjectList walk = objects;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
      ConstructionObject* object = ListCurrent(walk);
      all.push_back(object);
      if (!Defined(object)) {
        problem = "an object of the spoke figure is not defined: " + object->GetName();
        return nullptr;
      }
      if (object->GetName() == "P") p = static_cast<PointObject*>(object);
    }
    if (p == nullptr) problem = "the spoke figure has no point P";
    return p;
  }
  // The same, ending the benchmark with the reason when the figure cannot be had.
  PointObject* LoadSpokes(int count, benchmark::State& state) {
    std::string problem;
    PointObject* p = LoadSpokes(count, problem);
    if (p == nullptr) state.SkipWithError(problem.c_str());
    return p;
  }

  static bool Defined(const ConstructionObject* object) {
    return IsFinite(Position(object)) || IsFinite(LineGeometry(object).End1) ||
           RadiusFactor(object) != Real(-1) || IsFinite(RayEnd(object));
  }

  ScriptedBackend backend;
  std::ostringstream textScreen;
  Platform platform{backend, textScreen};
  Display display{platform};
  ObjectContext context{display};
  ObjectList objects;
  std::vector<ConstructionObject*> all;
  NamePool names;
};

}  // namespace gyro
