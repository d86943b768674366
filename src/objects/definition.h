#pragma once
// How an object is obtained from its parents. The names are also words of the drawing file.
#include <array>
#include <cstdint>
#include <string_view>

namespace gyro {

enum class Definition : std::uint8_t {
  NoDefinition = 0,
  TwoPoints = 1,
  PointAndParallel = 2,
  PointAndPerp = 3,
  VertexAndIdealPoint = 4,
  VertexAndOtherPoint = 5,
  FixedRadius = 6,
  Center_PointOnCirc = 7,
  Coordinate = 8,
  Midpoint = 9,
  IntersectOfLines = 10,
  IntersectOfCircles = 11,
  FootOfPerp = 12,
  DropPerp = 13,
  CommonPerp = 14,
  PerpBisector = 15,
  AngBisectorPlus = 16,
  AngBisectorMinus = 17,
  AsymParallel1 = 18,
  AsymParallel2 = 19,
  CircIntersectPlus = 20,
  CircIntersectMinus = 21,
  EndPoint1ofLine = 22,
  EndPoint2ofLine = 23,
  // The measurements': each kind has its own.
  VertexAngle = 24,
  TwoLines = 25,
  ThreeVertices = 26,
  OfCircle = 27,
  PointAndLine = 28,
};

inline constexpr std::array<std::string_view, 24> DefinitionNames = {
    "NoDefinition",        "TwoPoints",
    "PointAndParallel",    "PointAndPerp",
    "VertexAndIdealPoint", "VertexAndOtherPoint",
    "FixedRadius",         "Center_PointOnCirc",
    "Coordinate",          "Midpoint",
    "IntersectOfLines",    "IntersectOfCircles",
    "FootOfPerp",          "DropPerp",
    "CommonPerp",          "PerpBisector",
    "AngBisectorPlus",     "AngBisectorMinus",
    "AsymParallel1",       "AsymParallel2",
    "CircIntersectPlus",   "CircIntersectMinus",
    "EndPoint1ofLine",     "EndPoint2ofLine"};

// The measurements' definitions, from VertexAngle on: a table of their own, which the figure's
// objects never use.
inline constexpr std::size_t kFirstMeasurementDefinition = 24;
inline constexpr std::array<std::string_view, 5> MeasurementDefinitionNames = {
    "VertexAngle", "TwoLines", "ThreeVertices", "OfCircle", "PointAndLine"};

inline std::string_view DefinitionName(Definition definition) {
  const auto index = static_cast<std::size_t>(definition);
  if (index < DefinitionNames.size()) return DefinitionNames[index];
  const std::size_t measurement = index - kFirstMeasurementDefinition;
  if (measurement < MeasurementDefinitionNames.size()) return MeasurementDefinitionNames[measurement];
  return DefinitionNames[0];
}

}  // namespace gyro
