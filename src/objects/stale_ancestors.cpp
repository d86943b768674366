#include "objects/stale_ancestors.h"

#include "objects/geometry_queries.h"
#include "objects/walk_stack.h"

namespace gyro {

class StaleAncestors {
 public:
  static void Refresh(const ConstructionObject& object) {
    if (!HasStaleParent(object)) return;  // the common case: no walk
    // Depth first. An ancestor met again has been computed by then (the object graph has no
    // cycles, so it cannot be on the stack), so each is computed once.
    WalkStack<const ConstructionObject> stack(object.context_.ancestorFrames);
    stack.Push({&object, object.parents_.head});
    while (!stack.Empty()) {
      auto& top = stack.Top();
      if (top.next == nullptr) {
        const ConstructionObject* done = top.object;
        stack.Pop();
        if (!stack.Empty()) Compute(*done);  // the object itself is its caller's to compute
        continue;
      }
      const ConstructionObject* parent = top.next->item;
      top.next = top.next->next;
      if (parent != nullptr && IsStale(*parent)) stack.Push({parent, parent->parents_.head});
    }
  }

 private:
  // Whether the answer that children ask of the object is not kept under the current
  // generation (a circle's children ask for its Euclidean circle).
  static bool IsStale(const ConstructionObject& object) {
    const std::uint64_t current = object.context_.geometryGeneration;
    const GeometryCache& cache = object.cache_;
    switch (object.GetKind()) {
      case ObjectKind::Point:
      case ObjectKind::IdealPoint:
      case ObjectKind::Ray:
        return cache.pointGeneration != current;
      case ObjectKind::Line:
      case ObjectKind::LineSeg:
        return cache.lineGeneration != current;
      case ObjectKind::Circle:
        return cache.circleGeneration != current;
      default:
        return false;  // a measurement keeps nothing and is nobody's parent
    }
    return false;
  }

  static bool HasStaleParent(const ConstructionObject& object) {
    for (const ObjectListNode* node = object.parents_.head; node != nullptr; node = node->next) {
      if (node->item != nullptr && IsStale(*node->item)) return true;
    }
    return false;
  }

  // Keeps the answer IsStale looks at, except a segment's; its parents are kept already, so
  // this goes one level deep.
  static void Compute(const ConstructionObject& object) {
    switch (object.GetKind()) {
      case ObjectKind::Point:
      case ObjectKind::IdealPoint:
        Position(&object);
        break;
      case ObjectKind::Ray:
        RayEnd(&object);
        break;
      case ObjectKind::Line:
        LineGeometry(&object);
        break;
      case ObjectKind::Circle:
        EuclideanCircle(&object);  // and the radius factor it is made from
        break;
      default:
        // A segment's line is left to be computed when a child asks for it: the child most
        // often built on a segment, its perpendicular bisector, asks only for its ends. Its
        // parents are kept by then, so that computation goes one level deep too.
        break;
    }
  }
};

void RefreshStaleAncestors(const ConstructionObject& object) { StaleAncestors::Refresh(object); }

}  // namespace gyro
