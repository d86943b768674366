#include "objects/point_object.h"

#include <algorithm>
#include <iterator>

#include "display/disk_text_erase.h"
#include "display/drawing_primitives.h"
#include "display/world_window.h"
#include "hypmath/disk_isometries.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/geometry_queries.h"
#include "objects/object_drawing.h"

namespace gyro {

PointObject::PointObject(ObjectContext& context, ObjectList parents, ExtComplex position,
                         Definition definition, std::string_view name)
    : PointObject(context, ObjectKind::Point, Colour::Yellow, parents, position, definition, name) {
}

PointObject::PointObject(ObjectContext& context, ObjectKind kind, Colour colour, ObjectList parents,
                         ExtComplex position, Definition definition, std::string_view name)
    : ConstructionObject(context, kind, parents, definition, name, colour), position_(position) {}

PointObject::~PointObject() {
  if (!inMarkedPoints_) return;
  std::vector<PointObject*>& marked = Context().markedPoints;
  // Figures are destroyed newest first, and the newest points stand at the back.
  const auto it = std::find(marked.rbegin(), marked.rend(), this);
  if (it != marked.rend()) marked.erase(std::next(it).base());
}

void PointObject::Transform(const Transformation& t) {
  if (GetDefinition() != Definition::Coordinate) return;
  ExtComplex moved = ApplyTransformation(t, position_);
  // Moved farther out than the real type reaches, a point rounds onto the rim, where it would
  // be infinitely far from everything: it stays where typed points that far out are put.
  if (GetKind() == ObjectKind::Point) moved = KeptInsideDisk(moved);
  // An isometry of the disk keeps a point finite; anything else would lose the point.
  if (!IsFinite(moved)) return;
  position_ = moved;
  StoredGeometryChanged(Context());
}

bool PointObject::IsNear() {
  const ExtComplex p = Position(this);
  if (!IsFinite(p)) return false;
  const ExtComplex m = PointerPosition(Context().display);
  return CModSq(CSub(p, m)) <= Real(0.0004L);
}

void PointObject::Draw() {
  const int c = BeginDraw();
  if (!EraseAsDrawn()) DrawPointAt(Position(this), c);
  EndDraw();
}

void PointObject::DrawPointAt(ExtComplex p, int c) {
  DrawnShapes& noted = NoteDrawing();
  if (!IsFinite(p)) {
    mark_.Clear();
    return;
  }
  Display& display = Context().display;
  Graphics& graphics = display.graphics();
  const int x = ScreenXOf(display, p);
  const int y = ScreenYOf(display, p);
  // Left of and just above the point, 7 pixels a character whatever the font.
  const std::string& name = GetName();
  const int labelLeft = x - 7 * (static_cast<int>(name.size()) + 1);
  const int labelTop = y - 10;
  noted.Label(labelLeft, labelTop, name);
  noted.Marker(x, y);
  if (!IsShown()) {
    EraseTextInDisk(display, labelLeft, labelTop, name);
    graphics.SetFillStyle(FillStyle::Solid, c);
    EraseInDisk(display, x - 1, y - 1, x + 1, y + 1,
                [&] { graphics.Bar(x - 1, y - 1, x + 1, y + 1); });
    return;
  }
  graphics.WriteText(labelLeft, labelTop, name);
  DrawPointMarker(display, p, c);
  int left = x - 1, top = y - 1, right = x + 1, bottom = y + 1;
  if (!name.empty()) {
    // Descenders hang below the text's cell, by less than half its height.
    const int height = graphics.TextHeight(name);
    left = std::min(left, labelLeft);
    top = std::min(top, labelTop);
    right = std::max(right, labelLeft + graphics.TextWidth(name));
    bottom = std::max(bottom, labelTop + height + height / 2);
  }
  mark_.Take(graphics.screen(), left, top, right, bottom);
  if (!inMarkedPoints_) {
    Context().markedPoints.push_back(this);
    inMarkedPoints_ = true;
  }
}

bool PointObject::MarkOverdrawn() const {
  return mark_.Overdrawn(Context().display.platform.graphics.screen());
}

void PointObject::RetakeMark(std::uint64_t redraw) {
  mark_.Retake(Context().display.platform.graphics.screen());
  markRedraw_ = redraw;
}

void PointObject::SetPosition(ExtComplex z) {
  if (GetDefinition() != Definition::Coordinate) return;
  MoveTo(z);
}

void PointObject::MoveTo(ExtComplex z) {
  // A free point at infinity or undefined could never be seen or picked again.
  if (!IsFinite(z) || CEqual(z, position_)) return;
  HideWithDescendants(this);
  position_ = z;
  StoredGeometryChanged(Context());
  ShowWithDescendants(this);
}

}  // namespace gyro
