#pragma once
// The construction object: kind, parents, children, colour, shown flag, definition and name,
// and the four operations every kind has, in this slot order: Transform, IsNear, Done (the
// destructor) and Draw.
//
// Objects are made with new, shown, and added at the head of the object list, which owns them
// from then on; DeleteObject or DeleteAllObjects destroys them. A parents list handed to a
// constructor belongs to the new object. Every object refers to the shell's ObjectContext for
// the display and the geometry generation (there is no global graphics state).
#include <cstdint>
#include <string>
#include <string_view>

#include "display/drawn_shapes.h"
#include "hypmath/build_types.h"
#include "objects/colour.h"
#include "objects/definition.h"
#include "objects/geometry_cache.h"
#include "objects/object_context.h"
#include "objects/object_kind.h"
#include "objects/object_list.h"

namespace gyro {

inline constexpr std::size_t kMaxNameLength = 20;

class ConstructionObject {
 public:
  ConstructionObject(const ConstructionObject&) = delete;
  ConstructionObject& operator=(const ConstructionObject&) = delete;

  // Slot 0: moves the stored data of a free object; draws nothing.
  virtual void Transform(const Transformation& t) = 0;
  // Slot 1: whether the mouse pointer is on the object (reads the pointer).
  virtual bool IsNear() = 0;
  // Slot 2, Done: frees the nodes of the parents and children lists, not the objects they
  // refer to. Unlinking from other lists is DeleteObject's.
  virtual ~ConstructionObject();
  // Slot 3: draws in the colour when shown, in the background colour otherwise: then what the
  // last drawing shown put on the screen, when that is kept.
  virtual void Draw() = 0;

  ObjectKind GetKind() const { return kind_; }
  Definition GetDefinition() const { return definition_; }
  Colour GetColour() const { return colour_; }
  const std::string& GetName() const { return name_; }
  bool IsShown() const { return shown_; }
  // Copies of the lists with their own cursor on the head: walking them leaves the object's
  // lists alone.
  ObjectList GetParents() const { return {parents_.head, parents_.head}; }
  ObjectList GetChildren() const { return {children_.head, children_.head}; }
  ConstructionObject* FirstParent() const {  // none when missing
    return parents_.head != nullptr ? parents_.head->item : nullptr;
  }
  ConstructionObject* SecondParent() const {  // none when missing
    if (parents_.head == nullptr || parents_.head->next == nullptr) return nullptr;
    return parents_.head->next->item;
  }
  ObjectContext& Context() const { return context_; }

  // Hide with descendants, change, show with descendants; nothing when c is the colour already.
  void SetColour(Colour c);
  // The text cut to 20 characters; redrawn with descendants even when the name is the same.
  void SetName(std::string_view text);

 protected:
  // The common initialisation: the object takes over the parents list and is added at the
  // head of each parent's children list, first parent to last.
  ConstructionObject(ObjectContext& context, ObjectKind kind, ObjectList parents,
                     Definition definition, std::string_view name, Colour colour);
  // Around every kind's drawing: hides the pointer and sets the drawing colour, which it
  // answers (the object's colour when shown, the background colour otherwise) ...
  int BeginDraw();
  // ... and makes the pointer visible again.
  void EndDraw();
  int DrawingColour() const;
  // Between the two, first: when the object is hidden and what its last drawing shown put on
  // the screen is kept, erases exactly that, without computing its geometry, and answers
  // true. Otherwise the kind draws, noting what it draws in the shapes NoteDrawing hands it.
  bool EraseAsDrawn();
  DrawnShapes& NoteDrawing();

 private:
  friend void Show(ConstructionObject* object);
  friend void Hide(ConstructionObject* object);
  friend class DescendantWalk;
  friend bool DeleteObject(ConstructionObject*& object, ObjectList& objectList);
  friend void DeleteAllObjects(ObjectList& objectList);
  friend class GeometryQueries;
  friend class StaleAncestors;
  friend class ObjectLinks;
  friend class FigureHistory;

  ObjectContext& context_;
  ObjectKind kind_;
  ObjectList parents_;
  ObjectList children_;
  Colour colour_;
  bool shown_ = false;
  Definition definition_;
  std::string name_;
  mutable GeometryCache cache_;
  DrawnShapes drawn_;
  // Whether drawn_ is what the object's last drawing put on the screen shown, not erased
  // since. An object taken out of the figure forgets it: the screen is drawn afresh without it.
  bool drawnShown_ = false;
  std::uint64_t visitStamp_ = 0;  // the last descendant walk that met this object
};

// The names of all parents, first to last, run together and cut to 20 characters.
std::string ParentNamesJoined(const ObjectList& parents);
// A name cut to its first 20 characters.
std::string CutName(std::string_view name);

}  // namespace gyro
