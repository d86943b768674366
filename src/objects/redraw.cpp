/*
 * Keeps points above the other objects of a redraw and repairs marks that were drawn over. Add
 * shows other objects at once but queues points in the context's redrawPoints; Finish shows those,
 * retakes their marks and runs the repair that RestoreMarks runs alone. The shared vector serves
 * as a stack: a user notes the size it found and cuts back to it, so nested uses must end in
 * reverse order.
 */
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
  std::vector<PointObject*>& kept = context.redrawPoints;
  const std::size_t first = kept.size();
  for (PointObject* point : context.markedPoints) {
    if (point->IsShown() && point->MarkRedraw() != redraw && point->MarkOverdrawn()) {
      kept.push_back(point);
    }
  }
  if (kept.size() == first) return;
  std::vector<const PointMark*> drawnAgain;
  drawnAgain.reserve(kept.size() - first);
  // The list is complete before the first Draw, so two overlapping points cannot keep adding each
  // other in turn.
  for (std::size_t i = first; i < kept.size(); ++i) {
    kept[i]->Draw();
    drawnAgain.push_back(&kept[i]->Mark());
  }
  kept.resize(first);
  // Only points beside those drawn again can lie under them now.
  const MarkUnion beside(drawnAgain, context.markedPoints.size());
  for (PointObject* point : context.markedPoints) {
    if (point->IsShown() && beside.Overlaps(point->Mark()) && point->MarkOverdrawn()) {
      // Otherwise the covered point would test as overdrawn at the next redraw and be drawn on
      // top.
      point->RetakeMark(redraw);
    }
  }
}

}  // namespace

void RestoreMarks(ObjectContext& context) { RestoreMarksAfter(context, ++context.redrawCount); }

Redraw::Redraw(ObjectContext& context) : context_(context), first_(context.redrawPoints.size()) {}

// Drops points still queued when Finish was not reached.
Redraw::~Redraw() { context_.redrawPoints.resize(first_); }

void Redraw::Add(ConstructionObject* object) {
  if (object == nullptr) return;
  const ObjectKind kind = object->GetKind();
  if (kind == ObjectKind::Point || kind == ObjectKind::IdealPoint) {
    context_.redrawPoints.push_back(static_cast<PointObject*>(object));
  } else {
    Show(object);
  }
}

void Redraw::Finish() {
  const std::uint64_t redraw = ++context_.redrawCount;
  std::vector<PointObject*>& points = context_.redrawPoints;
  for (std::size_t i = first_; i < points.size(); ++i) Show(points[i]);
  // A second pass, because a later point may cover an earlier one, whose mark must be taken with
  // that cover in place.
  for (std::size_t i = first_; i < points.size(); ++i) points[i]->RetakeMark(redraw);
  points.resize(first_);
  RestoreMarksAfter(context_, redraw);
}

}  // namespace gyro
