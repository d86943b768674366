#pragma once
// A point of the disk. Only a Coordinate point uses its stored position; every other
// definition computes the position from the parents.
#include "objects/construction_object.h"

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

 protected:
  PointObject(ObjectContext& context, ObjectKind kind, Colour colour, ObjectList parents,
              ExtComplex position, Definition definition, std::string_view name);
  // Stores z and redraws, with no test of the definition.
  void MoveTo(ExtComplex z);

 private:
  ExtComplex position_;
};

}  // namespace gyro
