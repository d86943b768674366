#include "objects/object_drawing.h"

#include <vector>

#include "objects/redraw.h"
#include "objects/walk_stack.h"

namespace gyro {

void Show(ConstructionObject* object) {
  if (object == nullptr) return;
  object->shown_ = true;
  object->Draw();
}

void Hide(ConstructionObject* object) {
  if (object == nullptr) return;
  object->shown_ = false;
  object->Draw();
}

// Depth first over the children, newest child first, meeting each descendant once (an object
// reached by two paths is not drawn twice, which would double the work for every shared
// ancestor), and acting on an object when everything below it is done: so each object is
// drawn after all the objects that depend on it. No recursion, so a long chain cannot run
// out of stack.
class DescendantWalk {
 public:
  template <class Action>
  static void EachDescendantThenSelf(ConstructionObject* start, Action action) {
    const std::uint64_t stamp = ++start->context_.visitStamp;
    WalkStack<ConstructionObject> stack(start->context_.descendantFrames);
    start->visitStamp_ = stamp;
    stack.Push({start, start->children_.head});
    while (!stack.Empty()) {
      auto& top = stack.Top();
      if (top.next == nullptr) {
        ConstructionObject* done = top.object;
        stack.Pop();
        action(done);
        continue;
      }
      ConstructionObject* child = top.next->item;
      top.next = top.next->next;
      if (child != nullptr && child->visitStamp_ != stamp) {
        child->visitStamp_ = stamp;
        stack.Push({child, child->children_.head});
      }
    }
  }
};

void ShowWithDescendants(ConstructionObject* object) {
  if (object == nullptr) return;
  Redraw redraw(object->Context());
  DescendantWalk::EachDescendantThenSelf(object,
                                         [&redraw](ConstructionObject* each) { redraw.Add(each); });
  redraw.Finish();
}

void HideWithDescendants(ConstructionObject* object) {
  if (object == nullptr) return;
  DescendantWalk::EachDescendantThenSelf(object, [](ConstructionObject* each) { Hide(each); });
}

void ShowAllObjects(ObjectContext& context, const ObjectList& objectList) {
  Redraw redraw(context);
  ObjectList walk = objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) redraw.Add(ListCurrent(walk));
  redraw.Finish();
}

}  // namespace gyro
