#pragma once
// A measurement of the figure: an angle at a vertex, the angle between two lines, a
// triangle, a circle's size, or an angle of parallelism. It stores nothing but its parents and
// measures them whenever it is drawn or asked, so it follows every move of the figure.
#include "objects/construction_object.h"
#include "objects/measurement_marks.h"

namespace gyro {

class MeasurementObject : public ConstructionObject {
 public:
  // An empty name becomes the kind's name and its parents' names (a parent without a name
  // gives its own parents' names): the angle at B of A, B and C is AngleABC.
  MeasurementObject(ObjectContext& context, ObjectKind kind, ObjectList parents,
                    Definition definition, std::string_view name);

  void Transform(const Transformation& t) override;  // follows its parents
  // On one of its labels or arcs.
  bool IsNear() override;
  ~MeasurementObject() override;
  void Draw() override;

  // Kept while no stored geometry changes: the erase before a move draws what the drawing
  // after the last one drew, without measuring again.
  const MeasurementMarks& Marks() const;

 private:
  mutable std::uint64_t marksGeneration_ = 0;  // 0: none kept
  mutable MeasurementMarks marks_;
};

// The definition each measurement kind has; NoDefinition for the other kinds.
Definition MeasurementDefinition(ObjectKind kind);

}  // namespace gyro
