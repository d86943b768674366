#pragma once
// The words and the fixed widths of the drawing file, shared by its writer and its reader.
#include <cstddef>
#include <string>
#include <string_view>

#include "objects/definition.h"

namespace gyro {

inline constexpr std::string_view kDrawingHeader1 =
    "Spacing and capitalization must be preserved when data are";
inline constexpr std::string_view kDrawingHeader2 = "entered manually.";
inline constexpr std::string_view kBlockSeparator = "------------------------------------------";
inline constexpr std::string_view kLineEnd = "\r\n";

// Labels are padded to this width; the reader drops that many characters to reach a value.
inline constexpr std::size_t kLabelWidth = 15;
inline constexpr std::string_view kTypeLabel = "TYPE:";
inline constexpr std::string_view kNameLabel = "NAME:";
inline constexpr std::string_view kDefinitionLabel = "DEFINITION:";
inline constexpr std::string_view kColourLabel = "COLOR:";
inline constexpr std::string_view kRadiusLabel = "RADIUS:";
inline constexpr std::string_view kThetaLabel = "THETA:";
inline constexpr std::string_view kParentsLine = "PARENTS:";
// Parent lines: 15 blanks, then "NAME: " and the parent's name, 21 characters in.
inline constexpr std::string_view kNoParentsLine = "               NONE";
inline constexpr std::string_view kParentLinePrefix = "               NAME: ";

// Numbers carry three decimals.
inline constexpr int kDrawingDecimals = 3;

// The label padded with blanks to the label width, then the value.
inline std::string LabelledLine(std::string_view label, std::string_view value) {
  std::string line(label);
  if (line.size() < kLabelWidth) line.append(kLabelWidth - line.size(), ' ');
  line += value;
  return line;
}

// How many parent lines the reader takes after "PARENTS:" for a definition: the free
// definitions (and names outside the tables) have the one "NONE" line, skipped; a few
// definitions have one parent, the angles and triangles of the measurements three, all
// others two.
enum class ParentLines { SkipOne, OneParent, TwoParents, ThreeParents };

inline ParentLines ParentLinesOf(Definition definition) {
  switch (definition) {
    case Definition::NoDefinition:
    case Definition::Coordinate:
      return ParentLines::SkipOne;
    case Definition::FixedRadius:
    case Definition::PerpBisector:
    case Definition::EndPoint1ofLine:
    case Definition::EndPoint2ofLine:
    case Definition::OfCircle:
      return ParentLines::OneParent;
    case Definition::VertexAngle:
    case Definition::ThreeVertices:
      return ParentLines::ThreeParents;
    default:
      return ParentLines::TwoParents;
  }
}

}  // namespace gyro
