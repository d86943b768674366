#pragma once
// Where the figure's points and ideal points lie, by name, in long double, and a check of
// those places against a map of the disk worked out in the test.
#include <gtest/gtest.h>

#include <complex>
#include <map>
#include <string>
#include <type_traits>

#include "objects/construction_object.h"
#include "objects/geometry_queries.h"
#include "objects/object_list.h"

namespace gyro {

// How far apart the program's places may lie from the reference: a few thousand units in the
// last place of the build's real type.
inline constexpr long double kPlaceTolerance = std::is_same_v<Real, long double> ? 1e-14L : 1e-8L;

using PlaceMap = std::map<std::string, std::complex<long double>>;

inline PlaceMap PlacesByName(const ObjectList& objects) {
  PlaceMap places;
  ObjectList walk = objects;
  for (ListReset(walk); !ListAtEnd(walk); ListNext(walk)) {
    const ConstructionObject* object = ListCurrent(walk);
    const ObjectKind kind = object->GetKind();
    if (kind != ObjectKind::Point && kind != ObjectKind::IdealPoint) continue;
    const ExtComplex z = Position(object);
    places[object->GetName()] = {static_cast<long double>(ReOf(z)),
                                 static_cast<long double>(ImOf(z))};
  }
  return places;
}

// Each place of `now` is the image of the same name's place in `before`.
template <class Map>
void ExpectMapped(const PlaceMap& before, const PlaceMap& now, Map map,
                  long double tolerance = kPlaceTolerance) {
  ASSERT_EQ(before.size(), now.size());
  for (const auto& [name, z] : before) {
    ASSERT_EQ(now.count(name), 1u) << name;
    EXPECT_LT(std::abs(now.at(name) - map(z)), tolerance)
        << name << " at " << now.at(name) << ", expected " << map(z);
  }
}

}  // namespace gyro
