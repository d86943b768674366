#pragma once
// What every construction object shares with the others, owned by the shell: the display it
// draws on and reads the pointer from, the geometry generation under which computed geometry
// is kept, the stamp that marks objects already met in a walk over descendants, and the
// points whose marks are kept on top.
#include <cstdint>
#include <vector>

#include "display/display.h"
#include "objects/label_pixels.h"
#include "objects/object_list.h"

namespace gyro {

class ConstructionObject;
class PointObject;

struct ObjectContext {
  explicit ObjectContext(Display& displayIn) : display(displayIn) {}
  ObjectContext(const ObjectContext&) = delete;
  ObjectContext& operator=(const ObjectContext&) = delete;

  Display& display;
  // Advanced by every change of a free object's stored data; geometry computed under an older
  // generation is computed again. Starts above 0, which marks nothing kept.
  std::uint64_t geometryGeneration = 1;
  std::uint64_t visitStamp = 0;
  // Off, every query recomputes its whole chain of ancestors; kept on except to compare.
  bool keepComputedGeometry = true;
  // Off, hiding an object computes its drawing again instead of erasing what its last drawing
  // put on the screen; kept on except to compare.
  bool eraseAsDrawn = true;
  // Answers computed rather than taken from the kept ones, for measurements.
  std::uint64_t computedAnswers = 0;
  // Every point and ideal point that has drawn itself shown, in the order they first did;
  // a point leaves when it is destroyed. Not owned.
  std::vector<PointObject*> markedPoints;
  std::uint64_t redrawCount = 0;  // redraws that have restored the marks (Redraw, RestoreMarks)
  // The stacks of the walks over descendants and over stale ancestors, kept from walk to walk
  // so that a drag step allocates none. A walk started inside another stacks above it.
  template <class Object>
  struct WalkFrame {
    Object* object;
    const ObjectListNode* next;  // the next child or parent to visit
  };
  std::vector<WalkFrame<ConstructionObject>> descendantFrames;
  std::vector<WalkFrame<const ConstructionObject>> ancestorFrames;
  // The points a redraw shows last, and those whose marks it draws again, kept for the same
  // reason; a redraw started inside another keeps its own above the other's.
  std::vector<PointObject*> redrawPoints;
  // The pixels of the characters the measurements' labels are made of, learnt as they come.
  LabelPixels labelPixels;
};

// Every change of stored geometry (a free point's position, a fixed radius) calls this.
inline void StoredGeometryChanged(ObjectContext& context) { ++context.geometryGeneration; }

}  // namespace gyro
