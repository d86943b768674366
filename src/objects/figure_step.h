#pragma once
// One step of the figure's history: what it changed, kept so that it can be taken back and
// done again. Only what changed is kept: the objects a step added or took away (out of the
// figure they stay whole, with their own lists), the old and new stored geometry of the free
// objects that moved, a renamed point's two names.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/object_links.h"
#include "objects/object_list.h"
#include "objects/stored_geometry.h"

namespace gyro {

enum class FigureChangeKind : std::uint8_t {
  Creation,            // objects added by one choice
  Loading,             // the objects of a drawing file
  Deletion,            // one object taken away
  DeletingEverything,  // the whole figure taken away
  Renaming,
  Moving,              // a drag: one free object
  Transformation,      // every free object
};

struct GeometryChange {
  ConstructionObject* object;
  StoredGeometry before;
  StoredGeometry after;
};

struct FigureStep {
  FigureChangeKind kind = FigureChangeKind::Creation;
  // Whether objects and places hold objects that are out of the figure: the history owns
  // them until the step is done again (or undone again) or forgotten.
  bool objectsOut = false;
  // The name pool's 52 flags, one bit each, before and after.
  std::uint64_t poolBefore = 0;
  std::uint64_t poolAfter = 0;
  const ConstructionObject* rememberedBefore = nullptr;
  const ConstructionObject* rememberedAfter = nullptr;
  // Creation and Loading: the objects added, newest first; Deletion and Renaming: the one.
  std::vector<ConstructionObject*> objects;
  // Where the objects stood, in the order they were taken out (while objectsOut).
  std::vector<ObjectPlace> places;
  std::vector<GeometryChange> moves;
  // DeletingEverything while it is done: the whole object list as it was.
  ObjectList everything{};
  // Renaming: the old name and the new; Loading: the file's name.
  std::string text;
  std::string newName;
};

}  // namespace gyro
