#pragma once
// A singly linked list of object references with one built-in cursor; new items go in at the
// head. It holds the drawing's objects (newest first) and each object's parents and children.
//
// Callers rely on the edges: where the cursor stands after ListRemove and what ListPrevious
// does from past the end. A list value may be copied: the copy shares the nodes and has a
// cursor of its own, so it can be walked without moving the original's cursor. Only one of
// the copies may ever remove or free nodes.
namespace gyro {

class ConstructionObject;

struct ObjectListNode {
  ConstructionObject* item = nullptr;  // not owned
  ObjectListNode* next = nullptr;
};

struct ObjectList {
  ObjectListNode* cursor = nullptr;  // none: past the end
  ObjectListNode* head = nullptr;
};

// Empties the list value without freeing anything (for a fresh list, or after its nodes
// were freed).
void ListInit(ObjectList& list);
// A new node at the head; the cursor stands on it.
void ListAdd(ConstructionObject* item, ObjectList& list);
// The cursor's steps are inline: every walk over parents and children takes them.
inline void ListReset(ObjectList& list) { list.cursor = list.head; }
inline void ListNext(ObjectList& list) {  // nothing when at end
  if (list.cursor != nullptr) list.cursor = list.cursor->next;
}
inline bool ListAtEnd(const ObjectList& list) { return list.cursor == nullptr; }
inline bool ListIsEmpty(const ObjectList& list) { return list.head == nullptr; }
inline ConstructionObject* ListCurrent(const ObjectList& list) {  // none when at end
  return list.cursor != nullptr ? list.cursor->item : nullptr;
}
void ListToLast(ObjectList& list);
// One node back: false, not moving, on an empty list or at the head; from past the end to the
// last node.
bool ListPrevious(ObjectList& list);
// Removes the first node holding item (compared by identity). The cursor then stands on the
// node before it, or on the new head when the head was removed; none when item is absent.
void ListRemove(const ConstructionObject* item, ObjectList& list);
// Frees every node.
void ListClear(ObjectList& list);

// Unlinks an object that has no children from its parents' children lists and from the
// object list, destroys it and clears the caller's reference. An object that still has
// children is left alone (deleting it would leave them with a dangling parent): the answer
// is then false.
bool DeleteObject(ConstructionObject*& object, ObjectList& objectList);
// Destroys every object of the object list and frees its nodes; the list is empty afterwards.
void DeleteAllObjects(ObjectList& objectList);

}  // namespace gyro
