#pragma once
// A point of the disk. Only a Coordinate point uses its stored position; every other
// definition computes the position from the parents.
#include "objects/construction_object.h"
#include "objects/point_mark.h"
#include "objects/stored_geometry.h"

namespace gyro {

class PointObject : public ConstructionObject {
 public:
  PointObject(ObjectContext& context, ObjectList parents, ExtComplex position,
              Definition definition, std::string_view name);

  // A Coordinate point's position goes through the transformation; others keep theirs.
  void Transform(const Transformation& t) override;
  // Within 0.02 of the pointer.
  bool IsNear() override;
  ~PointObject() override;
  void Draw() override;

  // For a Coordinate point, and only when z is a finite value other than the stored one:
  // hide with descendants, store, show with descendants.
  void SetPosition(ExtComplex z);

  ExtComplex StoredPosition() const { return position_; }

  // Whether something was drawn over the label or the marker since the point last drew
  // itself shown or took its mark again.
  bool MarkOverdrawn() const;
  // The mark as the screen is now: the point is left as it is, under whatever covers it.
  // The redraw that does so is noted, and is the one MarkRedraw answers.
  void RetakeMark(std::uint64_t redraw);
  std::uint64_t MarkRedraw() const { return markRedraw_; }
  const PointMark& Mark() const { return mark_; }

 protected:
  PointObject(ObjectContext& context, ObjectKind kind, Colour colour, ObjectList parents,
              ExtComplex position, Definition definition, std::string_view name);
  // Stores z and redraws, with no test of the definition.
  void MoveTo(ExtComplex z);
  // The drawing of points and ideal points: the label and the marker, or their wipe, noted as
  // the object's drawing. An undefined position draws nothing. Shown, the point keeps its mark.
  void DrawPointAt(ExtComplex p, int c);

 private:
  friend void RestoreStoredGeometry(ConstructionObject* object, const StoredGeometry& geometry);

  ExtComplex position_;
  PointMark mark_;
  std::uint64_t markRedraw_ = 0;
  bool inMarkedPoints_ = false;
};

}  // namespace gyro
