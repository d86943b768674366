#pragma once
// What a figure is built of, object by object, oldest first: kind, definition, name, colour
// and the parents as the objects they are (their places in the figure), not as names. Two
// figures with the same structure were built the same way, whatever the names say.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "objects/construction_object.h"
#include "objects/object_list.h"

namespace gyro {

// One line per object: "7 Line DropPerp 'hab' White <- 3 5".
inline std::vector<std::string> StructureOf(const ObjectList& objectList) {
  std::vector<const ConstructionObject*> oldestFirst;
  ObjectList walk = objectList;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) oldestFirst.push_back(ListCurrent(walk));
  std::reverse(oldestFirst.begin(), oldestFirst.end());
  std::unordered_map<const ConstructionObject*, std::size_t> place;
  for (std::size_t i = 0; i < oldestFirst.size(); ++i) place[oldestFirst[i]] = i;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < oldestFirst.size(); ++i) {
    const ConstructionObject* object = oldestFirst[i];
    std::string line = std::to_string(i) + " " + std::string(KindName(object->GetKind())) + " " +
                       std::string(DefinitionName(object->GetDefinition())) + " '" +
                       object->GetName() + "' " + std::string(ColourName(object->GetColour())) +
                       " <-";
    ObjectList parents = object->GetParents();
    for (; !ListAtEnd(parents); ListNext(parents)) {
      const auto found = place.find(ListCurrent(parents));
      line += found != place.end() ? " " + std::to_string(found->second) : " outside";
    }
    lines.push_back(line);
  }
  return lines;
}

// The first object whose structure differs, both ways, or "" when none does.
inline std::string FirstStructureDifference(const std::vector<std::string>& actual,
                                            const std::vector<std::string>& expected) {
  for (std::size_t i = 0; i < actual.size() || i < expected.size(); ++i) {
    const std::string got = i < actual.size() ? actual[i] : "(none)";
    const std::string want = i < expected.size() ? expected[i] : "(none)";
    if (got != want) return "\"" + got + "\" where \"" + want + "\" was expected";
  }
  return "";
}

}  // namespace gyro
