/*
 * Converts between an object's name and its NAME line value. The mark is written only where
 * reading an empty name would bring in the parents' names.
 */
#include "files/name_line.h"

#include <string_view>

namespace gyro {
namespace {

constexpr std::string_view kEmptyMark = " EMPTY";

bool NamedAfterParents(ObjectKind kind) {
  return kind == ObjectKind::Line || kind == ObjectKind::LineSeg || kind == ObjectKind::Ray;
}

// Longer than kMaxNameLength, so no name within that limit can equal it.
std::string EmptyNameValue() { return std::string(kMaxNameLength, ' ') + std::string(kEmptyMark); }

}  // namespace

std::string NameValue(const ConstructionObject* object) {
  const std::string& name = object->GetName();
  const bool wouldTakeParentNames = name.empty() && NamedAfterParents(object->GetKind()) &&
                                    !ParentNamesJoined(object->GetParents()).empty();
  return wouldTakeParentNames ? EmptyNameValue() : name;
}

ObjectName NameFromValue(const std::string& value) {
  // Compared before CutName, which would cut the mark away.
  if (value == EmptyNameValue()) return {"", true};
  return {CutName(value), false};
}

}  // namespace gyro
