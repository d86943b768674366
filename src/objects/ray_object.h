#pragma once
// The geodesic from the vertex (second parent) to an ideal end.
#include "objects/construction_object.h"

namespace gyro {

class RayObject : public ConstructionObject {
 public:
  // An empty name becomes the parents' names joined.
  RayObject(ObjectContext& context, ObjectList parents, Definition definition,
            std::string_view name);

  void Transform(const Transformation& t) override;  // follows its parents
  bool IsNear() override;
  ~RayObject() override;
  void Draw() override;
};

}  // namespace gyro
