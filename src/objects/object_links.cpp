/*
 * Records an object's index in each list just before removing it there, then restores by inserting
 * at those indices in the opposite order. The object's own parents list is only read, so its links
 * upwards survive.
 */
#include "objects/object_links.h"

#include "objects/construction_object.h"

namespace gyro {
namespace {

// An absent item gives the list's length, which InsertAt treats as the end.
std::uint32_t IndexOf(const ConstructionObject* item, const ObjectList& list) {
  std::uint32_t index = 0;
  for (const ObjectListNode* node = list.head; node != nullptr; node = node->next, ++index) {
    if (node->item == item) return index;
  }
  return index;
}

// Working on the link rather than the node lets the head be handled like any other place.
void InsertAt(ConstructionObject* item, std::uint32_t index, ObjectList& list) {
  auto* node = new ObjectListNode{item, nullptr};
  ObjectListNode** link = &list.head;
  for (std::uint32_t i = 0; i < index && *link != nullptr; ++i) link = &(*link)->next;
  node->next = *link;
  *link = node;
  list.cursor = node;
}

}  // namespace

ObjectPlace ObjectLinks::TakeOut(ConstructionObject* object, ObjectList& objectList) {
  ObjectPlace place;
  // A parent named twice holds two entries; each goes, first the one met first.
  for (const ObjectListNode* node = object->parents_.head; node != nullptr; node = node->next) {
    ConstructionObject* parent = node->item;
    if (parent == nullptr) continue;
    place.links.push_back({parent, IndexOf(object, parent->children_)});
    ListRemove(object, parent->children_);
  }
  place.listIndex = IndexOf(object, objectList);
  ListRemove(object, objectList);
  return place;
}

void ObjectLinks::PutBack(ConstructionObject* object, const ObjectPlace& place,
                          ObjectList& objectList) {
  InsertAt(object, place.listIndex, objectList);
  // Last removed goes back first, because each index counts the list as it then stood. An object
  // at 0 and 2 records 0, then 1; inserting at 1, then 0, restores both places.
  for (auto link = place.links.rbegin(); link != place.links.rend(); ++link) {
    InsertAt(object, link->index, link->parent->children_);
  }
}

}  // namespace gyro
