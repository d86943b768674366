#include "objects/geometry_queries.h"

#include <optional>

#include "hypmath/cmatrix.h"
#include "hypmath/generators.h"
#include "hypmath/geodesic_constructions.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/circle_object.h"
#include "objects/point_object.h"
#include "objects/stale_ancestors.h"

namespace gyro {

namespace {

ExtComplex Undefined() { return ComplexUndefined<Real>(); }

// A point is a finite value; infinity is no place to draw or measure.
ExtComplex AsPoint(ExtComplex z) { return IsFinite(z) ? z : Undefined(); }

bool IsLineKind(const ConstructionObject* object) {
  return object != nullptr &&
         (object->GetKind() == ObjectKind::Line || object->GetKind() == ObjectKind::LineSeg);
}

// The ends and the centre of a line; no line when an end is not finite (for example the
// zero matrix of two coincident points).
LineGeometryValues LineOf(const LineCircleResult<Real>& line) {
  if (!IsFinite(line.End1) || !IsFinite(line.End2) || IsUndefined(line.Centre)) return {};
  return {line.End1, line.End2, line.Centre};
}

LineGeometryValues LineOf(const CMatrix& generator) { return LineOf(LineCircle(generator)); }

bool HasEnds(const LineGeometryValues& line) {
  return IsFinite(line.End1) && IsFinite(line.End2);
}

bool IsLine(const CMatrix& generator) { return ReOf(MatDet(generator)) < Real(0); }

// The line generator of a line: the bracket of its two ends' generators.
CMatrix LineGeneratorOf(const LineGeometryValues& line) {
  return BracketOfPointGenerators(line.End1, line.End2);
}

// Lines through one ideal point: its position is each line's end exactly, so lines that are
// asymptotically parallel are told without a tolerance. Such lines neither meet nor have a
// common perpendicular or angle bisectors, though rounding can give their bracket either
// sign.
bool ShareAnEnd(const LineGeometryValues& one, const LineGeometryValues& two) {
  return CEqual(one.End1, two.End1) || CEqual(one.End1, two.End2) ||
         CEqual(one.End2, two.End1) || CEqual(one.End2, two.End2);
}

// Two lines that are not asymptotically parallel, or nullopt.
struct LinePair {
  LineGeometryValues one, two;
};
std::optional<LinePair> NotAsymptotic(const ConstructionObject* first,
                                      const ConstructionObject* second) {
  const LineGeometryValues one = LineGeometry(first);
  const LineGeometryValues two = LineGeometry(second);
  if (!HasEnds(one) || !HasEnds(two) || ShareAnEnd(one, two)) return std::nullopt;
  return LinePair{one, two};
}

// An ideal point, or a point put at a line's end.
bool IsIdealPoint(const ConstructionObject* object) {
  if (object == nullptr) return false;
  const Definition definition = object->GetDefinition();
  return object->GetKind() == ObjectKind::IdealPoint ||
         definition == Definition::EndPoint1ofLine || definition == Definition::EndPoint2ofLine;
}

bool Defined(const EuclideanCircleValues& circle) {
  return IsFinite(circle.Centre) && !(circle.Radius == Real(-1));
}

ExtComplex CircleIntersection(const ConstructionObject* first, const ConstructionObject* second,
                              bool plus) {
  const EuclideanCircleValues one = EuclideanCircle(first);
  const EuclideanCircleValues two = EuclideanCircle(second);
  if (!Defined(one) || !Defined(two)) return Undefined();
  const ExtComplex d = CSub(two.Centre, one.Centre);
  const Real dd = CModSq(d);
  // Concentric circles have no intersection to divide out.
  if (!(dd > Real(0))) return Undefined();
  const Real r1 = one.Radius;
  const Real r2 = two.Radius;
  const Real a = (Real(1) - (r2 * r2 - r1 * r1) / dd) * Real(0.5L);
  const Real h = r1 * r1 / dd - a * a;
  if (!(h > Real(0))) return Undefined();  // apart, or touching
  const Real s = Sqrt(h);
  const ExtComplex foot = CAdd(one.Centre, CScale(a, d));
  const ExtComplex across = CScale(s, CMul(ComplexI<Real>(), d));
  return plus ? CAdd(foot, across) : CSub(foot, across);
}

}  // namespace

// The computations by definition, and the keeping of their answers.
class GeometryQueries {
 public:
  static ExtComplex Position(const ConstructionObject* object) {
    if (object == nullptr) return Undefined();
    const ObjectKind kind = object->GetKind();
    if (kind != ObjectKind::Point && kind != ObjectKind::IdealPoint) return Undefined();
    return Kept(*object, object->cache_.pointGeneration, object->cache_.point,
                [object] { return AsPoint(ComputePosition(object)); });
  }

  static LineGeometryValues LineGeometry(const ConstructionObject* object) {
    if (!IsLineKind(object)) return {};
    return Kept(*object, object->cache_.lineGeneration, object->cache_.line,
                [object] { return ComputeLineGeometry(object); });
  }

  static ExtComplex RayEnd(const ConstructionObject* object) {
    if (object == nullptr || object->GetKind() != ObjectKind::Ray) return Undefined();
    return Kept(*object, object->cache_.pointGeneration, object->cache_.point,
                [object] { return AsPoint(ComputeRayEnd(object)); });
  }

  static Real RadiusFactor(const ConstructionObject* object) {
    if (object == nullptr || object->GetKind() != ObjectKind::Circle) return Real(-1);
    return Kept(*object, object->cache_.radiusGeneration, object->cache_.radiusFactor,
                [object] { return ComputeRadiusFactor(static_cast<const CircleObject*>(object)); });
  }

  static EuclideanCircleValues EuclideanCircle(const ConstructionObject* object) {
    if (object == nullptr || object->GetKind() != ObjectKind::Circle) return {};
    return Kept(*object, object->cache_.circleGeneration, object->cache_.circle, [object] {
      return ComputeEuclideanCircle(static_cast<const CircleObject*>(object));
    });
  }

 private:
  // The answer kept under the current generation, or a fresh one (the computation changes no
  // stored geometry, so the generation it is kept under is still current afterwards). Stale
  // ancestors are computed first, so that the computation does not recurse down the figure.
  template <class Value, class Compute>
  static Value Kept(const ConstructionObject& object, std::uint64_t& generation, Value& kept,
                    Compute compute) {
    ObjectContext& context = object.context_;
    if (context.keepComputedGeometry && generation == context.geometryGeneration) return kept;
    ++context.computedAnswers;
    if (!context.keepComputedGeometry) return compute();
    RefreshStaleAncestors(object);
    kept = compute();
    generation = context.geometryGeneration;
    return kept;
  }

  static ExtComplex ComputePosition(const ConstructionObject* object) {
    const Definition definition = object->GetDefinition();
    const bool point = object->GetKind() == ObjectKind::Point;
    const ConstructionObject* first = object->FirstParent();
    const ConstructionObject* second = object->SecondParent();
    switch (definition) {
      case Definition::Coordinate:
        return static_cast<const PointObject*>(object)->StoredPosition();
      case Definition::EndPoint1ofLine:
        return gyro::LineGeometry(first).End1;
      case Definition::EndPoint2ofLine:
        return gyro::LineGeometry(first).End2;
      default:
        break;
    }
    if (!point) return Undefined();  // an ideal point has only the three above
    switch (definition) {
      case Definition::Midpoint: {
        const ExtComplex p1 = Position(first);
        const ExtComplex p2 = Position(second);
        if (!IsFinite(p1) || !IsFinite(p2)) return Undefined();
        return MidpointOf(p1, p2);
      }
      case Definition::IntersectOfLines: {
        const auto lines = NotAsymptotic(first, second);
        if (!lines) return Undefined();
        return IntersectionOfLines(lines->one.End1, lines->one.End2, lines->two.End1,
                                   lines->two.End2);
      }
      case Definition::FootOfPerp: {
        const ExtComplex p = Position(first);
        const LineGeometryValues l = gyro::LineGeometry(second);
        if (!IsFinite(p) || !HasEnds(l)) return Undefined();
        return FootOfPerpendicular(p, l.End1, l.End2);
      }
      case Definition::CircIntersectPlus:
        return CircleIntersection(first, second, true);
      case Definition::CircIntersectMinus:
        return CircleIntersection(first, second, false);
      default:
        return Undefined();
    }
  }

  static LineGeometryValues ComputeLineGeometry(const ConstructionObject* object) {
    const Definition definition = object->GetDefinition();
    const ConstructionObject* first = object->FirstParent();
    const ConstructionObject* second = object->SecondParent();
    if (definition == Definition::TwoPoints) {
      // First end beyond the first point, second end beyond the second.
      const ExtComplex p1 = Position(first);
      const ExtComplex p2 = Position(second);
      if (!IsFinite(p1) || !IsFinite(p2)) return {};
      return LineOf(LineThroughPoints(p1, p2, {IsIdealPoint(first), IsIdealPoint(second)}));
    }
    if (object->GetKind() != ObjectKind::Line) return {};  // a segment has only two points
    switch (definition) {
      case Definition::DropPerp: {
        const ExtComplex p = Position(first);
        const LineGeometryValues l = gyro::LineGeometry(second);
        if (!IsFinite(p) || !HasEnds(l)) return {};
        // From an ideal point the perpendicular ends there exactly.
        if (IsIdealPoint(first)) return LineOf(PerpendicularFromIdealPoint(p, l.End1, l.End2));
        return LineOf(Bracket(PointGenerator(p), LineGeneratorOf(l)));
      }
      case Definition::CommonPerp: {
        const auto lines = NotAsymptotic(first, second);
        if (!lines) return {};
        const CMatrix n = Bracket(LineGeneratorOf(lines->one), LineGeneratorOf(lines->two));
        if (!IsLine(n)) return {};  // the lines meet or are asymptotic
        return LineOf(n);
      }
      case Definition::PerpBisector: {
        if (first == nullptr) return {};
        const ExtComplex a = Position(first->FirstParent());
        const ExtComplex b = Position(first->SecondParent());
        if (!IsFinite(a) || !IsFinite(b)) return {};
        return LineOf(PerpBisectorOf(a, b));
      }
      case Definition::AngBisectorPlus:
      case Definition::AngBisectorMinus: {
        const auto lines = NotAsymptotic(first, second);
        if (!lines) return {};
        const auto bisectors =
            BisectorGenerators(LineGeneratorOf(lines->one), LineGeneratorOf(lines->two));
        if (!IsLine(bisectors.Sum) || !IsLine(bisectors.Difference)) return {};  // no meeting
        return LineOf(definition == Definition::AngBisectorPlus ? bisectors.Sum
                                                                : bisectors.Difference);
      }
      case Definition::AsymParallel1:
      case Definition::AsymParallel2: {
        const ExtComplex p = Position(first);
        const LineGeometryValues line = gyro::LineGeometry(second);
        const ExtComplex end = definition == Definition::AsymParallel1 ? line.End1 : line.End2;
        if (!IsFinite(p) || !IsFinite(end)) return {};
        return LineOf(LineThroughPoints(end, p, {true, IsIdealPoint(first)}));
      }
      default:
        return {};
    }
  }

  static ExtComplex ComputeRayEnd(const ConstructionObject* object) {
    switch (object->GetDefinition()) {
      case Definition::VertexAndOtherPoint: {
        const ExtComplex vertex = Position(object->SecondParent());
        const ExtComplex through = Position(object->FirstParent());
        if (!IsFinite(vertex) || !IsFinite(through)) return Undefined();
        // Two points within 0.01 of each other: the ray shrinks to the point.
        if (!(CModSq(CSub(vertex, through)) > Real(0.0001L))) return through;
        return EndsOfLineThroughPoints(vertex, through).End2;
      }
      case Definition::VertexAndIdealPoint:
        return Position(object->FirstParent());
      default:
        return Undefined();
    }
  }

  static Real ComputeRadiusFactor(const CircleObject* circle) {
    const ExtComplex centre = Position(circle->CentreObject());
    if (!IsFinite(centre)) return Real(-1);
    Real factor = Real(-1);
    if (circle->GetDefinition() == Definition::FixedRadius) {
      factor = circle->StoredRadiusFactor();
    } else {
      const ExtComplex onCircle = Position(circle->SecondParent());
      if (!IsFinite(onCircle)) return Real(-1);
      factor = ExpHypDistance(centre, onCircle);
    }
    // e^r is positive and finite for every real radius; anything else is no circle.
    if (!IsFinite(factor) || !(factor > Real(0))) return Real(-1);
    return factor;
  }

  static EuclideanCircleValues ComputeEuclideanCircle(const CircleObject* circle) {
    const ExtComplex c = Position(circle->CentreObject());
    if (!IsFinite(c)) return {};
    const Real f = RadiusFactor(circle);
    if (f == Real(-1)) return {};
    // t is the Euclidean radius about the disk centre; q = 1 - t^2 |c|^2 is taken as the sum
    // (1 - t^2) + t^2 (1 - |c|^2) of two positive terms, each from its own source, because
    // far out both t and |c| round to nearly 1.
    const Real t = TanhHalfFromExp(f);
    const Real sech = SechHalfSqFromExp(f);
    const Real k = OneMinusModSq(c);
    const Real q = sech + t * t * k;
    if (!(q > Real(0))) return {};
    const ExtComplex centre = CScale(sech / q, c);
    const Real radius = Abs(t * k / q);
    if (!IsFinite(centre) || !IsFinite(radius)) return {};
    return {centre, radius};
  }
};

ExtComplex Position(const ConstructionObject* object) { return GeometryQueries::Position(object); }

LineGeometryValues LineGeometry(const ConstructionObject* object) {
  return GeometryQueries::LineGeometry(object);
}

ExtComplex RayEnd(const ConstructionObject* object) { return GeometryQueries::RayEnd(object); }

Real RadiusFactor(const ConstructionObject* object) {
  return GeometryQueries::RadiusFactor(object);
}

EuclideanCircleValues EuclideanCircle(const ConstructionObject* object) {
  return GeometryQueries::EuclideanCircle(object);
}

}  // namespace gyro
