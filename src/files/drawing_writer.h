#pragma once
// The text of a drawing file for the objects of an object list, oldest first, so that every
// parent comes before the objects built on it.
#include <string>

#include "objects/object_list.h"

namespace gyro {

std::string DrawingText(const ObjectList& objectList);

}  // namespace gyro
