#include "objects/object_list.h"

#include "objects/construction_object.h"

namespace gyro {

void ListInit(ObjectList& list) {
  list.cursor = nullptr;
  list.head = nullptr;
}

void ListAdd(ConstructionObject* item, ObjectList& list) {
  list.head = new ObjectListNode{item, list.head};
  list.cursor = list.head;
}

void ListToLast(ObjectList& list) {
  if (list.head == nullptr) return;
  ObjectListNode* node = list.head;
  while (node->next != nullptr) node = node->next;
  list.cursor = node;
}

bool ListPrevious(ObjectList& list) {
  if (list.head == nullptr || list.cursor == list.head) return false;
  ObjectListNode* node = list.head;
  while (node != nullptr && node->next != list.cursor) node = node->next;
  if (node == nullptr) return false;  // the cursor was not a node of this list
  list.cursor = node;
  return true;
}

void ListRemove(const ConstructionObject* item, ObjectList& list) {
  if (list.head == nullptr) return;
  ObjectListNode* previous = nullptr;
  list.cursor = list.head;
  while (list.cursor != nullptr && list.cursor->item != item) {
    previous = list.cursor;
    list.cursor = list.cursor->next;
  }
  ObjectListNode* found = list.cursor;
  if (found == nullptr) return;
  if (found == list.head) {
    list.head = found->next;
    list.cursor = list.head;
  } else {
    previous->next = found->next;
    list.cursor = previous;
  }
  delete found;
}

void ListClear(ObjectList& list) {
  ObjectListNode* node = list.head;
  while (node != nullptr) {
    ObjectListNode* next = node->next;
    delete node;
    node = next;
  }
  ListInit(list);
}

bool DeleteObject(ConstructionObject*& object, ObjectList& objectList) {
  if (object == nullptr || !ListIsEmpty(object->children_)) return false;
  // A copy, so that the object's own cursor is undisturbed; a parent named twice is met twice
  // and loses both entries.
  ObjectList parents = object->parents_;
  for (ListReset(parents); !ListAtEnd(parents); ListNext(parents)) {
    ConstructionObject* parent = ListCurrent(parents);
    if (parent != nullptr) ListRemove(object, parent->children_);
  }
  ListRemove(object, objectList);
  delete object;
  object = nullptr;
  return true;
}

void DeleteAllObjects(ObjectList& objectList) {
  // Everything goes, so nothing needs unlinking from a parent; and since Done never looks at
  // the objects its lists refer to, the order of the list does not matter.
  for (ListReset(objectList); !ListAtEnd(objectList); ListNext(objectList)) {
    delete ListCurrent(objectList);
  }
  ListClear(objectList);
}

}  // namespace gyro
