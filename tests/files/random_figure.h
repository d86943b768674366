#pragma once
// Figures built at random as the construction items build them: each item picks objects of
// the kinds it picks, gives the definition and the parent order it gives, and names the new
// object as it does (points from the name pool, lines after their parents, circles after
// their centres); the rename items give points any name they accept, and a drawing of the
// figure is loaded into it now and then. Seeded, so that a figure that fails is built again.
#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "display/conversions.h"
#include "display/ideal_point_direction.h"
#include "display/polar_point.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "objects/circle_object.h"
#include "objects/ideal_point_object.h"
#include "objects/line_object.h"
#include "objects/line_seg_object.h"
#include "objects/point_object.h"
#include "objects/ray_object.h"
#include "operations/figure_changes.h"
#include "shell/shell_state.h"

namespace gyro {

class RandomFigure {
 public:
  RandomFigure(Shell& shell, unsigned seed) : shell_(shell), random_(seed) {}

  // One item, chosen at random among those whose picks the figure can give.
  void Step() {
    for (;;) {
      switch (Below(20)) {
        case 0:
        case 1:
          return PlotPoint();
        case 2:
          return PlotIdealPoint();
        case 3:
          if (!Has({kPoint, kPoint})) break;
          return AddPoint(Definition::Midpoint, {Pick(kPoint), Pick(kPoint)});
        case 4:
          if (!Has({kSegment})) break;
          return MidpointOfSegment(Pick(kSegment));
        case 5:
          if (!Has({kLine, kLine})) break;
          return AddPoint(Definition::IntersectOfLines, {Pick(kLine), Pick(kLine)});
        case 6:
          if (!Has({kCircle, kCircle})) break;
          return Candidates(Definition::CircIntersectPlus, Definition::CircIntersectMinus,
                            {Pick(kCircle), Pick(kCircle)});
        case 7:
          if (!Has({kPointOrIdeal, kLine})) break;
          return AddPoint(Definition::FootOfPerp, {Pick(kPointOrIdeal), Pick(kLine)});
        case 8:
        case 9:
        case 10:
          if (!Has({kPointOrIdeal})) break;
          return Rename(Pick(kPointOrIdeal));
        case 11:
          if (!Has({kLine})) break;
          return EndsOf(Pick(kLine));
        case 12:
          if (!Has({kPointOrIdeal, kPointOrIdeal})) break;
          return AddLine(Definition::TwoPoints, {Pick(kPointOrIdeal), Pick(kPointOrIdeal)});
        case 13:
          if (!Has({kLine, kLine})) break;
          if (Below(2) == 0) return AddLine(Definition::CommonPerp, {Pick(kLine), Pick(kLine)});
          return Candidates(Definition::AngBisectorPlus, Definition::AngBisectorMinus,
                            {Pick(kLine), Pick(kLine)});
        case 14:
          if (!Has({kSegment})) break;
          return AddLine(Definition::PerpBisector, {Pick(kSegment)});
        case 15:
          if (!Has({kPointOrIdeal, kLine})) break;
          if (Below(2) == 0) {
            return AddLine(Definition::DropPerp, {Pick(kPointOrIdeal), Pick(kLine)});
          }
          return Candidates(Definition::AsymParallel1, Definition::AsymParallel2,
                            {Pick(kPointOrIdeal), Pick(kLine)});
        case 16:
          if (!Has({kPointOrIdeal, kSegment})) break;
          return AddLine(Definition::DropPerp, {Pick(kPointOrIdeal), Pick(kSegment)});
        case 17:
          if (!Has({kPoint, kPoint})) break;
          return AddSegment(Pick(kPoint), Pick(kPoint));
        case 18:
          if (!Has({kPoint})) break;
          return AddCircle(Pick(kPoint));
        case 19:
          if (Has({kPoint, kIdealPoint}) && Below(2) == 0) {
            return AddRay(Definition::VertexAndIdealPoint, Pick(kIdealPoint), Pick(kPoint));
          }
          if (!Has({kPoint, kPoint})) break;
          return AddRay(Definition::VertexAndOtherPoint, Pick(kPoint), Pick(kPoint));
      }
    }
  }

  // The figure's drawing loaded into the figure, as "Load drawing" does with a file of it.
  void LoadItsOwnDrawing() {
    const std::string text = DrawingText(shell_.objectList);
    LineReader lines = LinesOfText(text);
    ReadDrawing(lines, shell_.objectContext, shell_.objectList, shell_.namePool);
  }

 private:
  // What an item picks: a kind, or any point.
  enum Pickable { kPoint, kIdealPoint, kPointOrIdeal, kLine, kSegment, kCircle };

  static bool Fits(const ConstructionObject* object, Pickable pickable) {
    const ObjectKind kind = object->GetKind();
    switch (pickable) {
      case kPoint:
        return kind == ObjectKind::Point;
      case kIdealPoint:
        return kind == ObjectKind::IdealPoint;
      case kPointOrIdeal:
        return kind == ObjectKind::Point || kind == ObjectKind::IdealPoint;
      case kLine:
        return kind == ObjectKind::Line;
      case kSegment:
        return kind == ObjectKind::LineSeg;
      case kCircle:
        return kind == ObjectKind::Circle;
    }
    return false;
  }
  // Whether two picks may take the same objects (any point takes points).
  static bool Overlap(Pickable one, Pickable other) {
    if (one == other) return true;
    const auto point = [](Pickable p) { return p == kPoint || p == kIdealPoint; };
    return (one == kPointOrIdeal && point(other)) || (other == kPointOrIdeal && point(one));
  }
  std::vector<ConstructionObject*> All(Pickable pickable) const {
    std::vector<ConstructionObject*> found;
    ObjectList walk = shell_.objectList;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
      if (Fits(ListCurrent(walk), pickable)) found.push_back(ListCurrent(walk));
    }
    return found;
  }
  // Whether the figure holds objects for these picks, two picks of a kind taking two.
  bool Has(std::initializer_list<Pickable> picks) const {
    for (Pickable pickable : picks) {
      const auto wanted = std::count_if(picks.begin(), picks.end(), [pickable](Pickable other) {
        return Overlap(other, pickable);
      });
      if (static_cast<long>(All(pickable).size()) < wanted) return false;
    }
    return true;
  }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // Newer objects are picked more often, as a user works on what was just built.
  ConstructionObject* Pick(Pickable pickable) {
    const std::vector<ConstructionObject*> found = All(pickable);
    const int n = static_cast<int>(found.size());
    return found[Below(2) == 0 ? Below(std::min(n, 4)) : Below(n)];
  }
  Real Uniform(double from, double to) {
    return Real(std::uniform_real_distribution<double>(from, to)(random_));
  }
  std::string NewPointName() { return NamePoolAllocate(shell_.namePool); }
  ObjectContext& Context() { return shell_.objectContext; }

  void PlotPoint() {
    const ExtComplex z = PointFromPolar(Uniform(0, 3), Uniform(0, 360));
    AddToFigure(shell_, new PointObject(Context(), ParentList({}), z, Definition::Coordinate,
                                        NewPointName()));
  }
  void PlotIdealPoint() {
    const ExtComplex z = IdealPointAtAngle(Uniform(0, 360));
    AddToFigure(shell_, new IdealPointObject(Context(), ParentList({}), z, Definition::Coordinate,
                                             NewPointName()));
  }
  void AddPoint(Definition definition, const std::vector<ConstructionObject*>& parents) {
    AddToFigure(shell_, new PointObject(Context(), ParentList(parents), ComplexZero<Real>(),
                                        definition, NewPointName()));
  }
  void MidpointOfSegment(ConstructionObject* segment) {
    AddPoint(Definition::Midpoint, {segment->FirstParent(), segment->SecondParent()});
  }
  // "Plot ideal endpoints of line" makes both.
  void EndsOf(ConstructionObject* line) {
    for (Definition definition : {Definition::EndPoint1ofLine, Definition::EndPoint2ofLine}) {
      AddToFigure(shell_, new IdealPointObject(Context(), ParentList({line}), ComplexOne<Real>(),
                                               definition, NewPointName()));
    }
  }
  void AddLine(Definition definition, const std::vector<ConstructionObject*>& parents) {
    AddToFigure(shell_, new LineObject(Context(), ParentList(parents), definition, ""));
  }
  void AddSegment(ConstructionObject* a, ConstructionObject* b) {
    AddToFigure(shell_,
                new LineSegObject(Context(), ParentList({a, b}), Definition::TwoPoints, ""));
  }
  void AddRay(Definition definition, ConstructionObject* towards, ConstructionObject* vertex) {
    AddToFigure(shell_, new RayObject(Context(), ParentList({towards, vertex}), definition, ""));
  }
  void AddCircle(ConstructionObject* centre) {
    if (Has({kPoint, kPoint}) && Below(2) == 0) {
      ConstructionObject* onCircle = Pick(kPoint);
      AddToFigure(shell_, new CircleObject(Context(), ParentList({centre, onCircle}),
                                           Definition::Center_PointOnCirc, Real(0),
                                           centre->GetName() + onCircle->GetName() + "CIRC"));
      return;
    }
    AddToFigure(shell_, new CircleObject(Context(), ParentList({centre}), Definition::FixedRadius,
                                         Uniform(0.1, 2), centre->GetName() + "CIRC"));
  }
  // Two candidates: one kept, or both (B). Points name both, and a point not kept gives its
  // name back.
  void Candidates(Definition first, Definition second,
                  const std::vector<ConstructionObject*>& parents) {
    const bool points = Fits(parents[0], kCircle);
    const int kept = Below(3);  // 0: both, 1: the first, 2: the second
    for (Definition definition : {first, second}) {
      const bool keep = kept == 0 || (kept == 1) == (definition == first);
      if (!points) {
        if (keep) AddLine(definition, parents);
        continue;
      }
      const std::string name = NewPointName();
      if (!keep) {
        NamePoolRelease(shell_.namePool, name);
        continue;
      }
      AddToFigure(shell_, new PointObject(Context(), ParentList(parents), ComplexZero<Real>(),
                                          definition, name));
    }
  }
  // Any text the rename items accept: a one-letter name that another point bears is refused.
  // No name at all is given as often as all the others together, and the others are often
  // names that objects of the figure bear.
  void Rename(ConstructionObject* point) {
    std::vector<std::string> names = {std::string(1, "pqxyzPQXYZ"[Below(10)]),
                                      "a long name cut at twenty letters"};
    ObjectList walk = shell_.objectList;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
      names.push_back(ListCurrent(walk)->GetName());
    }
    const std::string name =
        Below(2) == 0 ? "" : CutName(names[Below(static_cast<int>(names.size()))]);
    NamePoolRelease(shell_.namePool, point->GetName());
    if (NamePoolIsUsed(shell_.namePool, name)) {
      NamePoolReserve(shell_.namePool, point->GetName());
      return;
    }
    NamePoolReserve(shell_.namePool, name);
    point->SetName(name);
  }

  Shell& shell_;
  std::mt19937 random_;
};

}  // namespace gyro
