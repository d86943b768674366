#pragma once
// The geodesic segment between its first and second parent.
#include "objects/construction_object.h"

namespace gyro {

class LineSegObject : public ConstructionObject {
 public:
  // An empty name becomes the parents' names joined (P and Q give PQ).
  LineSegObject(ObjectContext& context, ObjectList parents, Definition definition,
                std::string_view name);

  void Transform(const Transformation& t) override;  // follows its parents
  // Near the carrying circle and between the two ends.
  bool IsNear() override;
  ~LineSegObject() override;
  void Draw() override;
};

}  // namespace gyro
