#pragma once
// Figures built at random as the construction items build them: each item picks objects of
// the kinds it picks, gives the definition and the parent order it gives, and names the new
// object as it does (points from the name pool, lines after their parents, circles after
// their centres); the rename items give points any name they accept, and a drawing of the
// figure is loaded into it now and then. Seeded, so that a figure that fails is built again.
#include <random>
#include <string>
#include <vector>

#include "display/conversions.h"
#include "display/ideal_point_direction.h"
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
          if (Has({kPoint, kPoint})) return AddPoint(Definition::Midpoint, {Pick(kPoint), Pick(kPoint)});
          break;
        case 4:
          if (Has({kSegment})) {
            ConstructionObject* segment = Pick(kSegment);
            return AddPoint(Definition::Midpoint, {segment->FirstParent(), segment->SecondParent()});
          }
          break;
        case 5:
          if (Has({kLine, kLine})) return AddPoint(Definition::IntersectOfLines, {Pick(kLine), Pick(kLine)});
          break;
        case 6:
          if (Has({kCircle, kCircle})) return Candidates(Definition::CircIntersectPlus, Definition::CircIntersectMinus, {Pick(kCircle), Pick(kCircle)});
          break;
        case 7:
          if (Has({kPointOrIdeal, kLine})) return AddPoint(Definition::FootOfPerp, {Pick(kPointOrIdeal), Pick(kLine)});
          break;
        case 8:
        case 18:
        case 19:
          if (Has({kPointOrIdeal})) return Rename(Pick(kPointOrIdeal));
          break;
        case 9:
          if (Has({kLine})) {
            ConstructionObject* line = Pick(kLine);
            AddIdealPoint(Definition::EndPoint1ofLine, line);
            return AddIdealPoint(Definition::EndPoint2ofLine, line);
          }
          break;
        case 10:
          if (Has({kPointOrIdeal, kPointOrIdeal})) return AddLine(Definition::TwoPoints, {Pick(kPointOrIdeal), Pick(kPointOrIdeal)});
          break;
        case 11:
          if (Has({kLine, kLine})) {
            if (Below(2) == 0) return AddLine(Definition::CommonPerp, {Pick(kLine), Pick(kLine)});
            return Candidates(Definition::AngBisectorPlus, Definition::AngBisectorMinus, {Pick(kLine), Pick(kLine)});
          }
          break;
        case 12:
          if (Has({kSegment})) return AddLine(Definition::PerpBisector, {Pick(kSegment)});
          break;
        case 13:
          if (Has({kPointOrIdeal, kLine})) {
            ConstructionObject* point = Pick(kPointOrIdeal);
            if (Below(2) == 0) return AddLine(Definition::DropPerp, {point, Pick(kLine)});
            return Candidates(Definition::AsymParallel1, Definition::AsymParallel2, {point, Pick(kLine)});
          }
          break;
        case 14:
          if (Has({kPointOrIdeal, kSegment})) return AddLine(Definition::DropPerp, {Pick(kPointOrIdeal), Pick(kSegment)});
          break;
        case 15:
          if (Has({kPoint, kPoint})) {
            return AddToFigure(shell_, new LineSegObject(shell_.objectContext, ParentList({Pick(kPoint), Pick(kPoint)}), Definition::TwoPoints, ""));
          }
          break;
        case 16:
          if (Has({kPoint})) return AddCircle();
          break;
        case 17:
          if (Has({kPoint, kIdealPoint}) && Below(2) == 0) {
            return AddRay(Definition::VertexAndIdealPoint, Pick(kIdealPoint), Pick(kPoint));
          }
          if (Has({kPoint, kPoint})) return AddRay(Definition::VertexAndOtherPoint, Pick(kPoint), Pick(kPoint));
          break;
      }
    }
  }

  // The figure's drawing loaded into the figure, as "Load drawing" does with a file of it.
  void LoadItsOwnDrawing() {
    const std::string text = DrawingText(shell_.objectList);
    std::size_t offset = 0;
    LineReader lines([&text, &offset](char* buffer, std::size_t size) -> long {
      const std::size_t n = std::min(size, text.size() - offset);
      text.copy(buffer, n, offset);
      offset += n;
      return static_cast<long>(n);
    });
    ReadDrawing(lines, shell_.objectContext, shell_.objectList, shell_.namePool);
  }

 private:
  // What an item picks: a kind, or any point.
  enum Pickable { kPoint, kIdealPoint, kPointOrIdeal, kLine, kSegment, kCircle };

  static bool Fits(const ConstructionObject* object, Pickable pickable) {
    switch (pickable) {
      case kPoint: return object->GetKind() == ObjectKind::Point;
      case kIdealPoint: return object->GetKind() == ObjectKind::IdealPoint;
      case kPointOrIdeal:
        return object->GetKind() == ObjectKind::Point || object->GetKind() == ObjectKind::IdealPoint;
      case kLine: return object->GetKind() == ObjectKind::Line;
      case kSegment: return object->GetKind() == ObjectKind::LineSeg;
      case kCircle: return object->GetKind() == ObjectKind::Circle;
    }
    return false;
  }
  std::vector<ConstructionObject*> All(Pickable pickable) const {
    std::vector<ConstructionObject*> found;
    ObjectList walk = shell_.objectList;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
      if (Fits(ListCurrent(walk), pickable)) found.push_back(ListCurrent(walk));
    }
    return found;
  }
  // Whether the figure holds objects for these picks, two of a kind being two objects.
  bool Has(std::initializer_list<Pickable> picks) const {
    for (Pickable pickable : picks) {
      std::size_t wanted = 0;
      for (Pickable other : picks) wanted += Overlap(other, pickable) ? 1 : 0;
      if (All(pickable).size() < wanted) return false;
    }
    return true;
  }
  // Whether a pick of one sort takes objects another needs (any point takes points).
  static bool Overlap(Pickable pick, Pickable other) {
    if (pick == other) return true;
    return (pick == kPointOrIdeal && (other == kPoint || other == kIdealPoint)) ||
           (other == kPointOrIdeal && (pick == kPoint || pick == kIdealPoint));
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

  void PlotPoint() {
    const ExtComplex z = PointFromPolar(Uniform(0, 3), Uniform(0, 360));
    AddToFigure(shell_, new PointObject(shell_.objectContext, ParentList({}), z,
                                        Definition::Coordinate, NamePoolAllocate(shell_.namePool)));
  }
  void PlotIdealPoint() {
    AddToFigure(shell_, new IdealPointObject(shell_.objectContext, ParentList({}),
                                             IdealPointAtAngle(Uniform(0, 360)), Definition::Coordinate,
                                             NamePoolAllocate(shell_.namePool)));
  }
  void AddPoint(Definition definition, std::vector<ConstructionObject*> parents) {
    AddToFigure(shell_, new PointObject(shell_.objectContext, ParentList(parents), ComplexZero<Real>(),
                                        definition, NamePoolAllocate(shell_.namePool)));
  }
  void AddIdealPoint(Definition definition, ConstructionObject* line) {
    AddToFigure(shell_, new IdealPointObject(shell_.objectContext, ParentList({line}), ComplexOne<Real>(),
                                             definition, NamePoolAllocate(shell_.namePool)));
  }
  void AddLine(Definition definition, std::vector<ConstructionObject*> parents) {
    AddToFigure(shell_, new LineObject(shell_.objectContext, ParentList(parents), definition, ""));
  }
  void AddRay(Definition definition, ConstructionObject* towards, ConstructionObject* vertex) {
    AddToFigure(shell_, new RayObject(shell_.objectContext, ParentList({towards, vertex}), definition, ""));
  }
  void AddCircle() {
    ConstructionObject* centre = Pick(kPoint);
    if (Has({kPoint, kPoint}) && Below(2) == 0) {
      ConstructionObject* onCircle = Pick(kPoint);
      AddToFigure(shell_, new CircleObject(shell_.objectContext, ParentList({centre, onCircle}),
                                           Definition::Center_PointOnCirc, Real(0),
                                           centre->GetName() + onCircle->GetName() + "CIRC"));
      return;
    }
    AddToFigure(shell_, new CircleObject(shell_.objectContext, ParentList({centre}), Definition::FixedRadius,
                                         Uniform(0.1, 2), centre->GetName() + "CIRC"));
  }
  // Two candidates: one kept, or both (B). Points name both, and a point not kept gives its
  // name back.
  void Candidates(Definition first, Definition second, std::vector<ConstructionObject*> parents) {
    const bool points = Fits(parents[0], kCircle);
    const int kept = Below(3);  // 0: both, 1: the first, 2: the second
    for (Definition definition : {first, second}) {
      const bool keep = kept == 0 || (kept == 1) == (definition == first);
      if (points) {
        const std::string name = NamePoolAllocate(shell_.namePool);
        if (!keep) {
          NamePoolRelease(shell_.namePool, name);
          continue;
        }
        AddToFigure(shell_, new PointObject(shell_.objectContext, ParentList(parents), ComplexZero<Real>(),
                                            definition, name));
      } else if (keep) {
        AddLine(definition, parents);
      }
    }
  }
  // Any text the rename items accept: a one-letter name that another point bears is refused.
  void Rename(ConstructionObject* point) {
    std::vector<std::string> names = {std::string(1, "pqxyzPQXYZ"[Below(10)]),
                                      "a long name cut at twenty letters"};
    ObjectList walk = shell_.objectList;
    for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) names.push_back(ListCurrent(walk)->GetName());
    // No name at all is as often given as the others together.
    const std::string name = Below(2) == 0 ? "" : CutName(names[Below(static_cast<int>(names.size()))]);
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
