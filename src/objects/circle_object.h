#pragma once
// A hyperbolic circle. Only a FixedRadius circle uses its stored radius factor, e raised to
// the hyperbolic radius.
#include "objects/construction_object.h"
#include "objects/stored_geometry.h"

namespace gyro {

class CircleObject : public ConstructionObject {
 public:
  // An empty name stays empty.
  CircleObject(ObjectContext& context, ObjectList parents, Definition definition, Real radius,
               std::string_view name);

  // Transformations are isometries: a fixed radius stays.
  void Transform(const Transformation& t) override;
  // Within 0.01 of the Euclidean circle.
  bool IsNear() override;
  ~CircleObject() override;
  void Draw() override;

  // For a FixedRadius circle: factor e^r, hiding with descendants first when it changes,
  // then showing with descendants (also when it is unchanged).
  void SetRadius(Real r);
  // The first parent of a FixedRadius or Center_PointOnCirc circle; none otherwise.
  ConstructionObject* CentreObject() const;

  Real StoredRadiusFactor() const { return radiusFactor_; }

 private:
  friend void RestoreStoredGeometry(ConstructionObject* object, const StoredGeometry& geometry);

  Real radiusFactor_;
};

}  // namespace gyro
