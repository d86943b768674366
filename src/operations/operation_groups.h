#pragma once
// The operation groups 1 to 8 of the main menu, one source each (group 9, the drawing
// files, is in src/files). A group keeps control until the user leaves it with "EXIT" or Q;
// each takes the shell record (the object list, the name pool, the message box and the
// information panel are reached through it) and its own menu.
#include "display/menu.h"
#include "shell/shell_state.h"

namespace gyro {

void PointOperations(Shell& shell, Menu& menu);       // 1 "POINT OPERATIONS"
void IdealPointOperations(Shell& shell, Menu& menu);  // 2 "IDEAL POINT OPERATIONS"
void LineOperations(Shell& shell, Menu& menu);        // 3 "LINE DRAWING OPERATIONS"
void LineSegOperations(Shell& shell, Menu& menu);     // 4 "LINE SEGMENT OPERATIONS"
void CircleOperations(Shell& shell, Menu& menu);      // 5 "CIRCLE DRAWING OPERATIONS"
void RayOperations(Shell& shell, Menu& menu);         // 6 "RAY DRAWING OPERATIONS"
void TransformOperations(Shell& shell, Menu& menu);   // 7 "TRANSFORMATIONS"
void DeleteOperations(Shell& shell, Menu& menu);      // 8 "DELETING OPTIONS"
void MeasurementOperations(Shell& shell, Menu& menu);  // 11 "MEASUREMENTS"

// The groups by main-menu item, as the program entry wires them into the shell; item 9,
// FILE OPTIONS, belongs to the files layer and is added by the entry; item 10 is the quit
// question.
OperationGroups AllOperationGroups();

}  // namespace gyro
