#include "operations/figure_changes.h"

#include "objects/object_drawing.h"
#include "objects/redraw.h"

namespace gyro {

ObjectList ParentList(const std::vector<ConstructionObject*>& parents) {
  ObjectList list;
  ListInit(list);
  // Insertion is at the head: the last parent goes in first.
  for (auto it = parents.rbegin(); it != parents.rend(); ++it) ListAdd(*it, list);
  return list;
}

void AddToFigure(Shell& shell, ConstructionObject* object) {
  Show(object);
  ListAdd(object, shell.objectList);
  RestoreMarks(shell.objectContext);
}

void RemoveCandidate(Shell& shell, ConstructionObject*& candidate) {
  Hide(candidate);
  const ObjectKind kind = candidate->GetKind();
  if (kind == ObjectKind::Point || kind == ObjectKind::IdealPoint) {
    NamePoolRelease(shell.namePool, candidate->GetName());
  }
  ForgetRememberedPoint(shell, candidate);
  DeleteObject(candidate, shell.objectList);
  ShowAllObjects(shell.objectContext, shell.objectList);
}

}  // namespace gyro
