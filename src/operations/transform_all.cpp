/*
 * Walks a copy of the list to hide and transform the objects, leaving the caller's list position
 * alone, and redraws only after the last one has moved.
 */
#include "operations/transform_all.h"

#include "objects/construction_object.h"
#include "objects/object_drawing.h"

namespace gyro {

void TransformAll(ObjectContext& context, ObjectList& objectList, const Transformation& t) {
  ObjectList walk = objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    ConstructionObject* object = ListCurrent(walk);
    Hide(object);
    object->Transform(t);
  }
  ShowAllObjects(context, objectList);
}

}  // namespace gyro
