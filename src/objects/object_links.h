#pragma once
// Taking an object out of the figure without destroying it, and putting it back exactly where
// it stood: in the object list and in each parent's children list, at the same places, so
// that walks over them meet the objects in the same order as before.
#include <cstdint>
#include <vector>

#include "objects/object_list.h"

namespace gyro {

struct ParentLink {
  ConstructionObject* parent;
  std::uint32_t index;  // in the parent's children list
};

struct ObjectPlace {
  std::uint32_t listIndex = 0;   // in the object list
  std::vector<ParentLink> links;  // one for each parent entry, first to last
};

class ObjectLinks {
 public:
  // For an object that nothing in the figure is built from; it keeps its own lists.
  static ObjectPlace TakeOut(ConstructionObject* object, ObjectList& objectList);
  // Undoes TakeOut, given the lists as TakeOut left them.
  static void PutBack(ConstructionObject* object, const ObjectPlace& place,
                      ObjectList& objectList);
};

}  // namespace gyro
