#pragma once
// The "OBJECT INFORMATION" panel: lines 1 to 9 describe the object under the pointer (its
// name, the hyperbolic polar coordinates of the points that define it, a circle's radius),
// line 10 the hyperbolic distance between the last two different points described, the
// earlier one named first. The object check calls this whenever it finds an object under the
// pointer; the program entry hands it to the shell.
//
// Every number is a number: a point on the boundary circle (an end point of a line) is
// infinitely far from everything, which the panel writes as its largest number, 999999.999.
// A point that has been deleted (see ForgetRememberedPoint) or whose place is undefined takes
// no part in a distance: the next point described starts a new pair. When the remembered
// point's place has become undefined, that next point also sets line 10 to "No Distance".
#include "shell/shell_state.h"

namespace gyro {

// Sets each changed line and draws the whole panel, unless that would change nothing.
void ShowObjectInfo(Shell& shell, const ConstructionObject* object);

}  // namespace gyro
