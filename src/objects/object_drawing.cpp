#include "objects/object_drawing.h"

#include <vector>

#include "objects/redraw.h"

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
    struct Frame {
      ConstructionObject* object;
      ObjectList children;  // a copy with its own cursor
    };
    std::vector<Frame> stack;
    start->visitStamp_ = stamp;
    stack.push_back({start, start->GetChildren()});
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (ListAtEnd(top.children)) {
        ConstructionObject* done = top.object;
        stack.pop_back();
        action(done);
        continue;
      }
      ConstructionObject* child = ListCurrent(top.children);
      ListNext(top.children);
      if (child != nullptr && child->visitStamp_ != stamp) {
        child->visitStamp_ = stamp;
        stack.push_back({child, child->GetChildren()});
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
