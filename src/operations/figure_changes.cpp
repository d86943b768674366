/*
 * Puts objects into the figure, takes them out again and moves the whole of it, keeping the
 * screen, the object list, the name pool and the remembered point in step. Both ways out hide the
 * object and read its name while it still exists, then redraw the rest; one hands the object to
 * the history, the other deletes it.
 */
#include "operations/figure_changes.h"

#include "objects/object_drawing.h"
#include "objects/redraw.h"
#include "operations/transform_all.h"
#include "shell/object_check.h"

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

void DeleteFromFigure(Shell& shell, ConstructionObject*& object) {
  Hide(object);
  const ObjectKind kind = object->GetKind();
  // Only these two kinds give a name back; for the others the pool stays as it is.
  if (kind == ObjectKind::Point || kind == ObjectKind::IdealPoint) {
    NamePoolRelease(shell.namePool, object->GetName());
  }
  ForgetRememberedPoint(shell, object);
  shell.history.TakeOut(object, RestingColour(object));
  object = nullptr;
  // The erase also took what of other objects lay under it.
  ShowAllObjects(shell.objectContext, shell.objectList);
}

void TransformFigure(Shell& shell, const Transformation& t) {
  shell.history.NoteTransformation();
  TransformAll(shell.objectContext, shell.objectList, t);
}

void RemoveCandidate(Shell& shell, ConstructionObject*& candidate) {
  Hide(candidate);
  const ObjectKind kind = candidate->GetKind();
  if (kind == ObjectKind::Point || kind == ObjectKind::IdealPoint) {
    NamePoolRelease(shell.namePool, candidate->GetName());
  }
  ForgetRememberedPoint(shell, candidate);
  // The name and the remembered point are settled above, while the object still exists.
  DeleteObject(candidate, shell.objectList);
  ShowAllObjects(shell.objectContext, shell.objectList);
}

}  // namespace gyro
