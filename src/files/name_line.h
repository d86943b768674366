#pragma once
// The value of the NAME line. A line, segment or ray read with an empty name takes the names
// of its parents; one that bears no name although its parents have names (they were renamed
// after it was made) is written with a blank name field and " EMPTY" after it, and read
// back without a name.
#include <string>

#include "objects/construction_object.h"

namespace gyro {

struct ObjectName {
  std::string name;
  // Whether the object keeps the empty name instead of taking its parents' names.
  bool keptEmpty = false;
};

std::string NameValue(const ConstructionObject* object);
ObjectName NameFromValue(const std::string& value);

}  // namespace gyro
