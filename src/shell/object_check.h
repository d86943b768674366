#pragma once
// The object check that every waiting loop runs once per pass: the object under the pointer
// is highlighted and described in the information panel, objects the pointer has left get
// their normal colours back, and the RIGHT button drags free points, free ideal points and
// fixed-radius circles, redrawing everything built on them as they move. The object list is
// walked newest first, so where objects overlap the newest is handled first.
#include "objects/colour.h"
#include "objects/object_kind.h"
#include "shell/shell_state.h"

namespace gyro {

// Modes 1 to 6 are the kind codes: only objects of that kind react (while that kind is being
// picked). kPointOrIdealPoint: points and ideal points react. kGeneralCheckMode (7): points,
// ideal points and circles react.
constexpr int kPointOrIdealPoint = 8;
// Every measurement kind, as one kind to pick (or to count); as a mode, only measurements react.
constexpr int kAnyMeasurement = 14;
// The measuring group's mode: what reacts in the general mode, and the measurements.
constexpr int kMeasuringCheckMode = 15;

constexpr int KindCode(ObjectKind kind) { return static_cast<int>(kind); }

// One pass of hover handling in the mode; answers whether the pointer is inside the disk.
// When the pointer has just left the disk, the free objects get their normal colours back.
bool CheckObjects(Shell& shell, int mode);

// The colour the object has when the pointer is not on it: the highlight gives way to the
// kind's normal colour.
Colour RestingColour(const ConstructionObject* object);

}  // namespace gyro
