#pragma once
// Points and ideal points lie over everything else in the disk, and the disk's centre marker
// under everything. Drawing objects one after the other does not keep that by itself: a
// line drawn again runs over the markers of the points on it that were drawn before it,
// and erasing an object also erases the centre marker where the object covered it.
#include <vector>

#include "objects/construction_object.h"
#include "objects/point_object.h"

namespace gyro {

// The end of every redraw. The centre marker is drawn again where an erase took it, then
// every shown point whose label or marker something was drawn over is drawn again; points
// that those cover in turn are left under them.
void RestoreMarks(ObjectContext& context);

// One redraw of some objects: lines, segments, rays and circles are shown as they come,
// points and ideal points after all of them, so that nothing of the redraw runs over a
// point of it. Finish shows the points, keeps their marks as the redraw leaves them (where
// they overlap, the later one lies on top) and restores the marks.
class Redraw {
 public:
  explicit Redraw(ObjectContext& context);
  Redraw(const Redraw&) = delete;
  Redraw& operator=(const Redraw&) = delete;
  ~Redraw();
  void Add(ConstructionObject* object);
  void Finish();

 private:
  ObjectContext& context_;
  std::size_t first_;  // where this redraw's points begin in the context's redrawPoints
};

}  // namespace gyro
