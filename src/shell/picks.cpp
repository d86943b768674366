/*
 * Turns polling of the mouse and keyboard into chosen objects for the operations. SelectObj and
 * SelectObjOrB loop over the object check, the polar readout and the button and key tests, and
 * share one search for the target under the pointer. The same symmetric kind test serves the count
 * made before a pick and the search during it, so both agree on what belongs to a kind. SelectTwo
 * keeps its progress in the caller's references.
 */
#include "shell/picks.h"

#include "display/conversions.h"
#include "display/mouse_layer.h"
#include "display/world_window.h"
#include "objects/construction_object.h"
#include "shell/history_keys.h"
#include "shell/key_pending.h"
#include "shell/polar_readout.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

constexpr int kLeftButton = 0;

bool IsPointKind(int kind) {
  return kind == KindCode(ObjectKind::Point) || kind == KindCode(ObjectKind::IdealPoint);
}

// The kind check's names.
std::string CapitalName(int kind) {
  // Codes with no case here, such as the single measurement kinds 9 to 13, come out as OBJECT.
  switch (kind) {
    case 1: return "POINT";
    case 2: return "IDEAL POINT";
    case 3: return "LINE";
    case 4: return "LINESEG";
    case 5: return "CIRCLE";
    case 6: return "RAY";
    case kPointOrIdealPoint: return "POINT or IDEAL POINT";
    case kAnyMeasurement: return "MEASUREMENT";
    default: return "OBJECT";
  }
}

// A pick returns with the button still down; without this wait the same press could fill the next
// slot too.
void WaitForLeftButtonUp(Display& display) {
  while (ButtonDown(display, kLeftButton)) {
  }
}

// The newest object of the kind under the pointer, or none.
ConstructionObject* NewestNear(const ObjectList& objectList, int kind) {
  ObjectList walk = objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    ConstructionObject* object = ListCurrent(walk);
    if (KindMatches(kind, KindCode(object->GetKind())) && object->IsNear()) return object;
  }
  return nullptr;
}

}  // namespace

void ClearPicks(PickSlots& slots) { slots.fill(nullptr); }

// Either argument may be the wider kind. Measurement codes lie strictly between 8 and 14, so (14,
// 11) and (11, 14) match, while (8, 14) does not: 14 is no point kind and 8 no measurement.
bool KindMatches(int a, int b) {
  auto isMeasurement = [](int kind) {
    return kind > kPointOrIdealPoint && kind < kAnyMeasurement;
  };
  return a == b || (a == kPointOrIdealPoint && IsPointKind(b)) ||
         (b == kPointOrIdealPoint && IsPointKind(a)) ||
         (a == kAnyMeasurement && isMeasurement(b)) || (b == kAnyMeasurement && isMeasurement(a));
}

std::string KindWord(int kind) {
  switch (kind) {
    case 1: return "point";
    case 2: return "ideal point";
    case 3: return "line";
    case 4: return "line segment";
    case 5: return "circle";
    case 6: return "ray";
    case kPointOrIdealPoint: return "point or ideal point";
    case kAnyMeasurement: return "measurement";
    default: return "object";
  }
}

bool EnoughObjects(Shell& shell, int kind, int n) {
  int count = 0;
  ObjectList walk = shell.objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    if (KindMatches(kind, KindCode(ListCurrent(walk)->GetKind()))) ++count;
  }
  if (count >= n) return true;
  SetMessage(shell.display,
             "At least " + IntToText(n) + " " + CapitalName(kind) + "(s) must be plotted.",
             shell.messageBox);
  return false;
}

ConstructionObject* SelectObj(Shell& shell, int kind, bool& escFlag) {
  Display& display = shell.display;
  WaitForLeftButtonUp(display);
  ConstructionObject* found = nullptr;
  bool outside = false;
  bool escaped = false;
  bool done = false;
  while (!done) {
    // Leaving the disk does not break off the pass: the button and key tests below still run once,
    // and the order of the returns after the loop settles the answer.
    if (!CheckObjects(shell, kind)) {
      outside = true;
      done = true;
    }
    UpdatePolarReadout(shell);
    // The button goes before the keys: while it is held, Esc and the history keys are not looked
    // at.
    if (ButtonDown(display, kLeftButton)) {
      found = NewestNear(shell.objectList, kind);
      if (found != nullptr) done = true;
    } else if (KeyPending(shell, kKeyEsc) || HistoryKeyClaimed(shell)) {
      escaped = true;
      done = true;
    }
  }
  // Esc outranks leaving the disk, and leaving outranks an object found in the same pass.
  if (escaped) {
    escFlag = true;
    return nullptr;
  }
  if (outside) return nullptr;
  return found;
}

void SelectObjOrB(Shell& shell, int kind, ConstructionObject*& result, bool& bFlag) {
  Display& display = shell.display;
  bFlag = false;
  WaitForLeftButtonUp(display);
  ConstructionObject* found = nullptr;
  while (found == nullptr && !bFlag) {
    CheckObjects(shell, kind);
    UpdatePolarReadout(shell);
    if (KeyPending(shell, kKeyB)) bFlag = true;
    // The choice between candidates is part of making them: it cannot be taken back.
    DropHistoryKey(shell);
    if (ButtonDown(display, kLeftButton)) found = NewestNear(shell.objectList, kind);
  }
  result = found;
}

int SelectTwo(Shell& shell, ConstructionObject*& first, ConstructionObject*& second,
              bool& escFlag, int k1, int k2) {
  Display& display = shell.display;
  int result = kSelectNotFinished;
  if (!EnoughObjects(shell, k1, 1) || !EnoughObjects(shell, k2, 1) || !PointerInDisk(display)) {
    return result;
  }
  const bool sameKind = k1 == k2;
  if (first == nullptr) {
    SetMessage(display, "Select " + std::string(sameKind ? "first " : "") + KindWord(k1) +
                            " with mouse.",
               shell.messageBox);
    first = SelectObj(shell, k1, escFlag);
    // SelectObj sets escFlag but never clears it, so the caller must pass it in as false;
    // otherwise an unfinished pick would read as Esc.
    if (escFlag) result = kSelectEscFirst;
  }
  if (first == nullptr || !PointerInDisk(display)) return result;
  if (second == nullptr) {
    SetMessage(display, "Select " + std::string(sameKind ? "second " : "") + KindWord(k2) + ".",
               shell.messageBox);
    second = SelectObj(shell, k2, escFlag);
    // With second empty again the answer stays 0, and the caller's next call prompts for the
    // second object only.
    if (second == first) second = nullptr;
    if (escFlag) result = kSelectEscSecond;
  }
  if (second != nullptr) result = kSelectBothFilled;
  return result;
}

}  // namespace gyro
