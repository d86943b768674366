#pragma once
// How the program speaks of objects in its messages: "midpoint c", "line ab", "intersections
// c and d". A kind or definition it has no word for is called by its kind's name.
#include <string>
#include <vector>

namespace gyro {

class ConstructionObject;

// One object: its word and its name, or the word alone for an object without a name.
std::string DescribeObject(const ConstructionObject* object);
// Several, oldest first: objects of one word share it ("ideal ends e and f"), others are
// listed one by one.
std::string DescribeObjects(const std::vector<const ConstructionObject*>& objects);

}  // namespace gyro
