#include "display/conversions.h"
#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "hypmath/hyperbolic_measures.h"
#include "objects/geometry_queries.h"
#include "operations/figure_changes.h"
#include "operations/gradual_transforms.h"
#include "operations/operation_group_loop.h"
#include "operations/operation_groups.h"
#include "operations/rubber_band.h"
#include "operations/transformation_maps.h"
#include "operations/xor_markers.h"
#include "shell/centre_pointer.h"
#include "shell/plot_click.h"
#include "shell/polar_readout.h"
#include "shell/text_entry.h"

namespace gyro {
namespace {

constexpr int kRightButton = 2;

enum TransformItem : int {
  kInstantTranslation = 1,
  kGradualTranslation = 2,
  kMouseTranslation = 3,
  kInstantRotation = 4,
  kGradualRotation = 5,
  kReflection = 6,
  kCentrePoint = 7,
};

constexpr const char* kDisplacementPrompt = "Select beginning of displacement segment with mouse.";
constexpr const char* kRotationPrompt = "Select center of rotation with the mouse.";
constexpr const char* kReflectionPrompt = "Select point on axis of reflection with the mouse.";

// What lasts as long as the group: the step count of the gradual items.
struct TransformState {
  int stepCount = 35;
};

void Say(Shell& shell, const char* text) { SetMessage(shell.display, text, shell.messageBox); }

// The first click of an item, with its prompt while the pointer is in the disk. Esc cancels
// the item; true once the point is given.
bool FirstClick(Shell& shell, OperationGroupState& state, const char* prompt, ExtComplex& z) {
  if (PointerInDisk(shell.display)) Say(shell, prompt);
  const int answer = PollPlotClick(shell, z);
  if (answer == kPlotEscaped) state.activeItem = -1;
  return answer == kPlotClicked;
}

// The beginning and end of the displacement segment, or false.
bool DisplacementSegment(Shell& shell, OperationGroupState& state, ExtComplex& o, ExtComplex& e) {
  if (!FirstClick(shell, state, kDisplacementPrompt, o)) return false;
  Say(shell, "Aim and stretch displacement segment and click LEFT");
  return RubberBand(shell, o, e);
}

void InstantTranslation(Shell& shell, OperationGroupState& state) {
  ExtComplex o, e;
  if (!DisplacementSegment(shell, state, o, e)) return;
  TransformFigure(shell, TranslationAlong(o, e));
}

void GradualTranslation(Shell& shell, OperationGroupState& state, const TransformState& own) {
  ExtComplex o, e;
  if (!DisplacementSegment(shell, state, o, e)) return;
  const Transformation step = GradualTranslationStep(o, e, own.stepCount);
  // Two equal points give no line to move along: nothing moves.
  if (!IsValid(step.Matrix)) return;
  GradualTranslate(shell, step, own.stepCount, o, e);
}

// The figure follows the pointer while the RIGHT button is held inside the disk.
void MouseTranslation(Shell& shell) {
  Display& display = shell.display;
  Say(shell, "Press and hold the RIGHT button to begin.");
  while (ButtonDown(display, kRightButton)) {
  }
  do {
    UpdatePolarReadout(shell);
  } while (!ButtonDown(display, kRightButton) && PointerInDisk(display));
  ExtComplex previous = PointerPosition(display);
  if (!InsideUnitDisk(previous)) return;
  Say(shell, "Translation will continue until button is released.");
  while (ButtonDown(display, kRightButton)) {
    UpdatePolarReadout(shell);
    // One reading of the pointer, so that the place tested is the place moved to.
    const ExtComplex current = PointerPosition(display);
    if (!InsideUnitDisk(current)) return;
    if (CEqual(current, previous)) continue;
    const Transformation t = TranslationAlong(previous, current);
    previous = current;
    TransformFigure(shell, t);
  }
}

// The centre of rotation and the typed angle, the cross shown while it is typed; false
// unless the entry ended with Enter. The entry is cleared in every case.
bool RotationCentreAndAngle(Shell& shell, OperationGroupState& state, ExtComplex& c, Real& theta) {
  if (!FirstClick(shell, state, kRotationPrompt, c)) return false;
  DrawCrossXor(shell.display, c);
  Say(shell, "Enter degrees of rotation.");
  const int answer = EnterText(shell, state.textBuffer);
  DrawCrossXor(shell.display, c);
  theta = TextToReal(state.textBuffer);
  ClearEntry(shell, state.textBuffer);
  return answer == kEndedWithEnter;
}

void InstantRotation(Shell& shell, OperationGroupState& state) {
  ExtComplex c;
  Real theta;
  if (!RotationCentreAndAngle(shell, state, c, theta)) return;
  TransformFigure(shell, {RotationAbout(theta, c), true});
}

void GradualRotation(Shell& shell, OperationGroupState& state, TransformState& own) {
  ExtComplex c;
  Real theta;
  if (!RotationCentreAndAngle(shell, state, c, theta)) return;
  own.stepCount = GradualRotationStepCount(theta);
  const Transformation step = {RotationAbout(theta / Real(own.stepCount), c), true};
  GradualRotate(shell, step, own.stepCount, c);
}

void Reflection(Shell& shell, OperationGroupState& state) {
  Display& display = shell.display;
  ExtComplex p, q;
  if (!FirstClick(shell, state, kReflectionPrompt, p)) return;
  Say(shell, "Define axis of reflection. When finished click LEFT again.");
  if (!RubberBand(shell, p, q)) return;
  const Transformation t = ReflectionIn(p, q);
  // Two equal points give no axis: nothing moves.
  if (!IsValid(t.Matrix)) return;
  TransformFigure(shell, t);
  // The axis stays until the pointer moves.
  const ExtComplex noted = PointerPosition(display);
  DrawXorGeodesic(display, p, q, Colour::Lightblue);
  while (CEqual(PointerPosition(display), noted)) {
  }
  DrawXorGeodesic(display, p, q, Colour::Lightblue);
}

void CentrePoint(Shell& shell, OperationGroupState& state) {
  const int point = KindCode(ObjectKind::Point);
  if (!EnoughObjects(shell, point, 1)) return;
  Say(shell, "Select point to be centered with mouse.");
  const ConstructionObject* picked = SelectObj(shell, point, state.escFlag);
  // Esc ends only this pick; the next pass asks again.
  state.escFlag = false;
  if (picked == nullptr) return;
  const ExtComplex c = Position(picked);
  if (!IsFinite(c)) return;
  TransformFigure(shell, {DiskTranslation(CScale(-1, c)), true});
}

void RunItem(Shell& shell, OperationGroupState& state, TransformState& own) {
  switch (state.activeItem) {
    case kInstantTranslation: return InstantTranslation(shell, state);
    case kGradualTranslation: return GradualTranslation(shell, state, own);
    case kMouseTranslation: return MouseTranslation(shell);
    case kInstantRotation: return InstantRotation(shell, state);
    case kGradualRotation: return GradualRotation(shell, state, own);
    case kReflection: return Reflection(shell, state);
    case kCentrePoint: return CentrePoint(shell, state);
    default: return;
  }
}

}  // namespace

// Isometries of the whole figure. Nothing is active on entry, and a cancelled operation
// stays at -1, with no message, until the user chooses another.
void TransformOperations(Shell& shell, Menu& menu) {
  TransformState own;
  OperationGroupHooks hooks;
  hooks.initialActiveItem = -1;
  hooks.resetCancelledItem = false;
  // The rotations start with a typed angle as well as a click: the pointer goes to the disk.
  hooks.onChoose = [](Shell& shell, OperationGroupState& state, int item) {
    if (item == kInstantRotation || item == kGradualRotation) CentrePointer(shell);
    ClearEntry(shell, state.textBuffer);
  };
  hooks.action = [&own](Shell& shell, OperationGroupState& state) { RunItem(shell, state, own); };
  RunOperationGroup(shell, menu, hooks);
}

}  // namespace gyro
