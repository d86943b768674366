#pragma once
// Finding objects by name while a drawing loads. The answer is that of a walk of the object
// list from its head, the newest object of that name, but a load looks up every parent line
// and a walk for each would make loading grow with the square of the drawing.
#include <string>
#include <string_view>
#include <unordered_map>

#include "objects/object_list.h"

namespace gyro {

class ObjectNameIndex {
 public:
  // Every object of the list, the newest of each name winning.
  explicit ObjectNameIndex(const ObjectList& objectList);
  // An object newer than all indexed so far.
  void Add(ConstructionObject* object);
  ConstructionObject* Newest(std::string_view name) const;

 private:
  std::unordered_map<std::string, ConstructionObject*> newest_;
};

// The newest object whose name equals the text exactly; none when there is none.
ConstructionObject* FindObjectByName(const ObjectNameIndex& index, std::string_view name);

}  // namespace gyro
