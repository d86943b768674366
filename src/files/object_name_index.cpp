#include "files/object_name_index.h"

#include "objects/construction_object.h"

namespace gyro {

ObjectNameIndex::ObjectNameIndex(const ObjectList& objectList) {
  ObjectList walk = objectList;
  // Newest first: an older object of a name already met is not the answer.
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    if (ConstructionObject* object = ListCurrent(walk)) newest_.try_emplace(object->GetName(), object);
  }
}

void ObjectNameIndex::Add(ConstructionObject* object) { newest_[object->GetName()] = object; }

ConstructionObject* ObjectNameIndex::Newest(std::string_view name) const {
  const auto found = newest_.find(std::string(name));
  return found != newest_.end() ? found->second : nullptr;
}

ConstructionObject* FindObjectByName(const ObjectNameIndex& index, std::string_view name) {
  return index.Newest(name);
}

}  // namespace gyro
