/*
 * Builds a parents list by inserting back to front, and draws a new object before handing it to
 * the object list.
 */
#include "operations/new_object.h"

#include "objects/object_drawing.h"

namespace gyro {

ObjectList NewParents(const std::vector<ConstructionObject*>& parents) {
  ObjectList list;
  ListInit(list);
  for (auto it = parents.rbegin(); it != parents.rend(); ++it) ListAdd(*it, list);
  return list;
}

void AddNewObject(Shell& shell, ConstructionObject* object) {
  Show(object);
  ListAdd(object, shell.objectList);
}

}  // namespace gyro
