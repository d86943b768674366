#pragma once
// Drawings for the file tests: a shell with objects built through their constructors, and
// lines read from memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../shell/figure_fixture.h"
#include "drawing_files.h"
#include "display/conversions.h"
#include "files/drawing_writer.h"
#include "files/line_reader.h"

namespace gyro {

// A line reader over bytes in memory, handed out in pieces of the given size so that line
// ends fall across refills too.
inline LineReader MemoryLines(const std::string& bytes, std::size_t piece = 65536) {
  auto offset = std::make_shared<std::size_t>(0);
  return LineReader([bytes, piece, offset](char* buffer, std::size_t size) -> long {
    const std::size_t n = std::min({size, piece, bytes.size() - *offset});
    std::copy_n(bytes.data() + *offset, n, buffer);
    *offset += n;
    return static_cast<long>(n);
  });
}

inline ExtComplex Polar(double radius, double degrees) {
  return PointFromPolar(TextToReal(std::to_string(radius)), TextToReal(std::to_string(degrees)));
}

class DrawingTest : public FigureTest {
 protected:
  void SetUp() override { StartIdle(); }

  std::string Text() { return DrawingText(shell->objectList); }

  // A point or ideal point with its one-letter name reserved, as the operations do.
  PointObject* Named(PointObject* point) {
    NamePoolReserve(shell->namePool, point->GetName());
    return point;
  }

  // Every kind and every definition, each object on parents of the kinds it takes where it
  // has a kind that computes it; names are unique, so that reading them back is exact.
  void BuildEveryKindAndDefinition() {
    // Free points where the file's three decimals hold their polar coordinates exactly, so
    // that they come back to the same place (anywhere else they move by up to half a unit
    // of the third decimal on the first save).
    auto* a = Named(Free(Polar(0.655, 18.435), "A"));
    auto* b = Named(Free(Polar(0.962, 116.565), "B"));
    auto* c = Named(Free(Polar(1.125, 281.31), "C"));
    auto* d = Named(Free(Polar(1.079, 203.962), "D"));
    auto* e = Named(FreeIdeal(30, "e"));
    auto* f = Named(FreeIdeal(200, "f"));
    auto* ab = LineOf(Definition::TwoPoints, {a, b});
    auto* ef = LineOf(Definition::TwoPoints, {e, f});
    auto* bc = Segment(b, c);
    auto* cd = Segment(c, d);
    Named(PointOf(Definition::Midpoint, {a, b}, "M"));
    Named(PointOf(Definition::IntersectOfLines, {ab, cd}, "X"));
    Named(PointOf(Definition::FootOfPerp, {c, ab}, "F"));
    Named(PointOf(Definition::NoDefinition, {}, "N"));
    LineOf(Definition::DropPerp, {d, ab});
    LineOf(Definition::CommonPerp, {ef, cd});
    LineOf(Definition::PerpBisector, {bc});
    LineOf(Definition::AngBisectorPlus, {ab, cd});
    LineOf(Definition::AngBisectorMinus, {ab, cd});
    LineOf(Definition::AsymParallel1, {c, ab});
    LineOf(Definition::AsymParallel2, {c, ab});
    LineOf(Definition::PointAndParallel, {d, ef});
    LineOf(Definition::PointAndPerp, {d, ef});
    auto* fixed = FixedCircle(a, 0.5);
    fixed->SetName("ACIRC");
    auto* through = CircleThrough(b, c);
    through->SetName("BCCIRC");
    Named(PointOf(Definition::CircIntersectPlus, {fixed, through}, "P"));
    Named(PointOf(Definition::CircIntersectMinus, {fixed, through}, "Q"));
    Named(PointOf(Definition::IntersectOfCircles, {fixed, through}, "R"));
    Named(IdealOf(Definition::EndPoint1ofLine, ab, "g"));
    Named(IdealOf(Definition::EndPoint2ofLine, ab, "h"));
    RayOf(Definition::VertexAndIdealPoint, e, a);
    RayOf(Definition::VertexAndOtherPoint, d, a);
  }
};

}  // namespace gyro
