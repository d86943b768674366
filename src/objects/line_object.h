#pragma once
// A whole geodesic, drawn from ideal end to ideal end.
#include "objects/construction_object.h"

namespace gyro {

class LineObject : public ConstructionObject {
 public:
  // An empty name becomes the parents' names joined.
  LineObject(ObjectContext& context, ObjectList parents, Definition definition,
             std::string_view name);

  void Transform(const Transformation& t) override;  // follows its parents
  // Near the carrying circle, or the straight line through the ends where the arc looks
  // straight or is a diameter.
  bool IsNear() override;
  ~LineObject() override;
  void Draw() override;
};

}  // namespace gyro
