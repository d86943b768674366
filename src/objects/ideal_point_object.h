#pragma once
// A point of the boundary circle. Its position lies on the unit circle.
#include "objects/point_object.h"

namespace gyro {

class IdealPointObject : public PointObject {
 public:
  IdealPointObject(ObjectContext& context, ObjectList parents, ExtComplex position,
                   Definition definition, std::string_view name);

  ~IdealPointObject() override;
  void Draw() override;

  // As a point's, without the definition test (callers move only Coordinate ideal points).
  void SetPosition(ExtComplex z);
};

}  // namespace gyro
