#include "shell/object_check.h"

#include <initializer_list>

#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/circle_object.h"
#include "objects/geometry_queries.h"
#include "objects/ideal_point_object.h"
#include "objects/object_drawing.h"
#include "objects/point_object.h"
#include "shell/history_keys.h"
#include "shell/polar_readout.h"

namespace gyro {
namespace {

constexpr int kRightButton = 2;

bool ModeIsOneOf(int mode, std::initializer_list<int> modes) {
  for (int m : modes) {
    if (m == mode) return true;
  }
  return false;
}

// The only objects the RIGHT button moves.
bool IsFree(const ConstructionObject* object) {
  switch (object->GetKind()) {
    case ObjectKind::Point:
    case ObjectKind::IdealPoint:
      return object->GetDefinition() == Definition::Coordinate;
    case ObjectKind::Circle:
      return object->GetDefinition() == Definition::FixedRadius;
    default:
      return false;
  }
}

Colour NormalColour(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Point:
      return Colour::Yellow;
    case ObjectKind::IdealPoint:
      return Colour::Lightcyan;
    case ObjectKind::Circle:
      return Colour::Lightgreen;
    default:
      return IsMeasurement(kind) ? Colour::Lightmagenta : Colour::White;
  }
}

}  // namespace

Colour RestingColour(const ConstructionObject* object) {
  return object->GetColour() == Colour::Lightred ? NormalColour(object->GetKind())
                                                 : object->GetColour();
}

namespace {

void ShowInfo(Shell& shell, const ConstructionObject* object) {
  if (shell.showObjectInfo) shell.showObjectInfo(shell, object);
}

// Points take precedence over lines and circles under the pointer.
bool SomePointIsLightred(const ObjectList& objectList) {
  ObjectList walk = objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    const ConstructionObject* object = ListCurrent(walk);
    if (object->GetKind() == ObjectKind::Point && object->GetColour() == Colour::Lightred) {
      return true;
    }
  }
  return false;
}

// Until the RIGHT button is released, move the object to where the pointer is, as far as the
// pointer is inside the disk: outside it the object stays where it was last set. The pointer
// is read once per step, so the place tested is the place used.
template <class MoveTo>
void Drag(Shell& shell, MoveTo moveTo) {
  Display& display = shell.display;
  while (ButtonDown(display, kRightButton)) {
    UpdatePolarReadout(shell);
    const ExtComplex m = PointerPosition(display);
    if (InsideUnitDisk(m)) moveTo(m);
  }
  ShowAllObjects(shell.objectContext, shell.objectList);
}

void MoveFree(Shell& shell, ConstructionObject* object) {
  switch (object->GetKind()) {
    case ObjectKind::Point: {
      auto* point = static_cast<PointObject*>(object);
      Drag(shell, [point](ExtComplex m) { point->SetPosition(m); });
      return;
    }
    case ObjectKind::IdealPoint: {
      auto* ideal = static_cast<IdealPointObject*>(object);
      Drag(shell, [ideal](ExtComplex m) { ideal->SetPosition(UnitDirection(m)); });
      return;
    }
    case ObjectKind::Circle: {
      auto* circle = static_cast<CircleObject*>(object);
      Drag(shell, [circle](ExtComplex m) {
        circle->SetRadius(HypDistance(Position(circle->CentreObject()), m));
      });
      return;
    }
    default:
      return;
  }
}

// The drag from press to release is one step of the history.
void DragFree(Shell& shell, ConstructionObject* object) {
  shell.history.BeginMove(object);
  MoveFree(shell, object);
  shell.history.EndMove();
  DropHistoryKeyTyped(shell);
}

// Points and ideal points: described whenever they are under the pointer; a free one is also
// highlighted and can be dragged, one that is not keeps its colour.
void CheckPoint(Shell& shell, ConstructionObject* object, bool reacts) {
  const Colour normal = NormalColour(object->GetKind());
  if (!reacts) {
    if (object->GetColour() == Colour::Lightred) object->SetColour(normal);
    return;
  }
  if (!object->IsNear()) {
    object->SetColour(normal);
    return;
  }
  ShowInfo(shell, object);
  if (!IsFree(object)) return;
  object->SetColour(Colour::Lightred);
  if (ButtonDown(shell.display, kRightButton)) DragFree(shell, object);
}

void CheckLineLike(Shell& shell, ConstructionObject* object, bool reacts) {
  if (!reacts) {
    if (object->GetColour() == Colour::Lightred) object->SetColour(Colour::White);
    return;
  }
  if (object->IsNear() && !SomePointIsLightred(shell.objectList)) {
    object->SetColour(Colour::Lightred);
    ShowInfo(shell, object);
  } else {
    object->SetColour(Colour::White);
  }
}

// Every circle under the pointer is described; only a fixed-radius one is highlighted and
// has a radius to drag.
void CheckCircle(Shell& shell, ConstructionObject* object, bool reacts) {
  if (!reacts) {
    if (object->GetColour() == Colour::Lightred) object->SetColour(Colour::Lightgreen);
    return;
  }
  if (!object->IsNear() || SomePointIsLightred(shell.objectList)) {
    object->SetColour(Colour::Lightgreen);
    return;
  }
  ShowInfo(shell, object);
  if (!IsFree(object)) return;
  object->SetColour(Colour::Lightred);
  if (ButtonDown(shell.display, kRightButton)) DragFree(shell, object);
}

// Measurements react only while they are measured or picked; where labels overlap, only the
// newest under the pointer does, so the panel describes one of them.
void CheckMeasurement(Shell& shell, ConstructionObject* object, bool reacts, bool& found) {
  if (!reacts) {
    if (object->GetColour() == Colour::Lightred) object->SetColour(Colour::Lightmagenta);
    return;
  }
  if (!found && object->IsNear() && !SomePointIsLightred(shell.objectList)) {
    found = true;
    object->SetColour(Colour::Lightred);
    ShowInfo(shell, object);
  } else {
    object->SetColour(Colour::Lightmagenta);
  }
}

void RestoreFreeColours(const ObjectList& objectList) {
  ObjectList walk = objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    ConstructionObject* object = ListCurrent(walk);
    if (IsFree(object)) object->SetColour(NormalColour(object->GetKind()));
  }
}

}  // namespace

bool CheckObjects(Shell& shell, int mode) {
  if (!PointerInDisk(shell.display)) {
    if (shell.pointerWasInside) RestoreFreeColours(shell.objectList);
    shell.pointerWasInside = false;
    return false;
  }
  shell.pointerWasInside = true;
  const bool measuring = mode == kMeasuringCheckMode;
  if (measuring) mode = kGeneralCheckMode;
  bool measurementFound = false;
  ObjectList walk = shell.objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    ConstructionObject* object = ListCurrent(walk);
    const int kind = KindCode(object->GetKind());
    switch (object->GetKind()) {
      case ObjectKind::Point:
      case ObjectKind::IdealPoint:
        CheckPoint(shell, object,
                   ModeIsOneOf(mode, {kind, kGeneralCheckMode, kPointOrIdealPoint}));
        break;
      case ObjectKind::Line:
      case ObjectKind::LineSeg:
      case ObjectKind::Ray:
        CheckLineLike(shell, object, mode == kind);
        break;
      case ObjectKind::Circle:
        CheckCircle(shell, object, ModeIsOneOf(mode, {kind, kGeneralCheckMode}));
        break;
      default:
        CheckMeasurement(shell, object, measuring || ModeIsOneOf(mode, {kind, kAnyMeasurement}),
                         measurementFound);
        break;
    }
  }
  return true;
}

}  // namespace gyro
