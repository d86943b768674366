/*
 * Links a new object to its parents, keeps its name and colour, and frames the drawing of the
 * kinds. A Draw calls BeginDraw, then EraseAsDrawn, and NoteDrawing only when that answers false,
 * with EndDraw last on both paths. Because drawnShown_ tells whether the noted shapes are on the
 * screen, erasing them needs no geometry.
 */
#include "objects/construction_object.h"

#include "display/mouse_layer.h"
#include "objects/object_drawing.h"

namespace gyro {

std::string CutName(std::string_view name) { return std::string(name.substr(0, kMaxNameLength)); }

std::string ParentNamesJoined(const ObjectList& parents) {
  std::string joined;
  // The walk moves a cursor, so it runs on a copy and leaves the caller's alone.
  ObjectList walk = parents;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    if (const ConstructionObject* parent = ListCurrent(walk)) joined += parent->GetName();
  }
  return CutName(joined);
}

ConstructionObject::ConstructionObject(ObjectContext& context, ObjectKind kind, ObjectList parents,
                                       Definition definition, std::string_view name, Colour colour)
    : context_(context),
      kind_(kind),
      parents_(parents),
      colour_(colour),
      definition_(definition),
      name_(CutName(name)) {
  ObjectList walk = parents_;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    if (ConstructionObject* parent = ListCurrent(walk)) ListAdd(this, parent->children_);
  }
}

ConstructionObject::~ConstructionObject() {
  ListClear(parents_);
  ListClear(children_);
}

void ConstructionObject::SetColour(Colour c) {
  if (c == colour_) return;
  HideWithDescendants(this);
  colour_ = c;
  ShowWithDescendants(this);
}

void ConstructionObject::SetName(std::string_view text) {
  // Copied before name_ is assigned, so text may be a view of the present name.
  const std::string cut = CutName(text);
  HideWithDescendants(this);
  name_ = cut;
  ShowWithDescendants(this);
}

int ConstructionObject::DrawingColour() const {
  return shown_ ? PaletteIndex(colour_) : context_.display.graphics().GetBackgroundColour();
}

int ConstructionObject::BeginDraw() {
  const int c = DrawingColour();
  HidePointer(context_.display);
  context_.display.graphics().SetColour(c);
  return c;
}

void ConstructionObject::EndDraw() { ShowPointer(context_.display); }

bool ConstructionObject::EraseAsDrawn() {
  if (shown_ || !drawnShown_ || !context_.eraseAsDrawn) return false;
  drawn_.Erase(context_.display);
  drawnShown_ = false;
  return true;
}

DrawnShapes& ConstructionObject::NoteDrawing() {
  drawn_.Clear();
  // Shapes drawn while hidden are in the background colour; the flag is then false, so they are
  // not later erased as a visible drawing.
  drawnShown_ = shown_;
  return drawn_;
}

}  // namespace gyro
