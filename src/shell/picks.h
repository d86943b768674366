#pragma once
// How the operations ask the user for objects: the kind check that refuses an operation while
// too few objects of a kind exist, the pick of one object, of an object or the B key, and of
// two objects. Kinds are the codes of CheckObjects: 1 to 6 the object kinds and
// kPointOrIdealPoint for either kind of point. Every pick runs the object check in its kind's
// mode on each pass, so what can be picked lights up under the pointer.
#include <array>
#include <cstddef>
#include <string>

#include "shell/object_check.h"
#include "shell/shell_state.h"

namespace gyro {

// The pick slots of an operation group, none when empty; they belong to the group.
constexpr std::size_t kPickSlotCount = 9;
using PickSlots = std::array<ConstructionObject*, kPickSlotCount>;

void ClearPicks(PickSlots& slots);

// a = b, or one of them is kPointOrIdealPoint and the other a point or an ideal point, or
// kAnyMeasurement and the other a measurement.
bool KindMatches(int a, int b);

// "point", "ideal point", "line", "line segment", "circle", "ray", "point or ideal point".
std::string KindWord(int kind);

// Whether at least n objects match the kind; otherwise the message box says
// "At least N KIND(s) must be plotted." and the answer is false.
bool EnoughObjects(Shell& shell, int kind, int n);

// Waits for the left button to be up, then for a press on an object of the kind (held down,
// the first such object that comes under the pointer is taken), Esc, or the pointer leaving
// the disk. Answers the object, the newest where several are under the pointer, and returns
// with the button still down; none after Esc, which sets escFlag, or after leaving the disk,
// which leaves escFlag alone.
ConstructionObject* SelectObj(Shell& shell, int kind, bool& escFlag);

// As SelectObj, but ended only by an object or the B key, which sets bFlag (cleared first);
// result is none unless an object was picked.
void SelectObjOrB(Shell& shell, int kind, ConstructionObject*& result, bool& bFlag);

// Fills the empty slots of first (kind k1) and second (kind k2) with picks, each after its
// prompt. A filled slot stays filled, so a caller that calls once per pass resumes at the
// second prompt; a second pick equal to the first is dropped. Answers 0 not finished (also
// when too few objects exist or the pointer is outside the disk), 1 both slots filled, 2 Esc
// during the first pick, 3 Esc during the second.
constexpr int kSelectNotFinished = 0;
constexpr int kSelectBothFilled = 1;
constexpr int kSelectEscFirst = 2;
constexpr int kSelectEscSecond = 3;
int SelectTwo(Shell& shell, ConstructionObject*& first, ConstructionObject*& second,
              bool& escFlag, int k1, int k2);

}  // namespace gyro
