#include "objects/redraw.h"

#include "display/drawing_primitives.h"
#include "display/mouse_layer.h"
#include "objects/mark_union.h"
#include "objects/object_drawing.h"

namespace gyro {
namespace {

// The points that a redraw has just drawn last and whose marks it kept are not looked at.
void RestoreMarksAfter(ObjectContext& context, std::uint64_t redraw) {
  Display& display = context.display;
  if (CentreMarkerErased(display)) {
    HidePointer(display);
    DrawCentreMarker(display);
    ShowPointer(display);
  }
  std::vector<PointObject*> covered;
  for (PointObject* point : context.markedPoints) {
    if (point->IsShown() && point->MarkRedraw() != redraw && point->MarkOverdrawn()) {
      covered.push_back(point);
    }
  }
  for (PointObject* point : covered) point->Draw();
  if (covered.empty()) return;
  // Only points beside those drawn again can lie under them now.
  std::vector<const PointMark*> drawnAgain;
  drawnAgain.reserve(covered.size());
  for (const PointObject* again : covered) drawnAgain.push_back(&again->Mark());
  const MarkUnion beside(drawnAgain, context.markedPoints.size());
  for (PointObject* point : context.markedPoints) {
    if (point->IsShown() && beside.Overlaps(point->Mark()) && point->MarkOverdrawn()) {
      point->RetakeMark(redraw);
    }
  }
}

}  // namespace

void RestoreMarks(ObjectContext& context) { RestoreMarksAfter(context, ++context.redrawCount); }

void Redraw::Add(ConstructionObject* object) {
  if (object == nullptr) return;
  const ObjectKind kind = object->GetKind();
  if (kind == ObjectKind::Point || kind == ObjectKind::IdealPoint) {
    points_.push_back(static_cast<PointObject*>(object));
  } else {
    Show(object);
  }
}

void Redraw::Finish() {
  const std::uint64_t redraw = ++context_.redrawCount;
  for (PointObject* point : points_) Show(point);
  for (PointObject* point : points_) point->RetakeMark(redraw);
  points_.clear();
  RestoreMarksAfter(context_, redraw);
}

}  // namespace gyro
