#pragma once
// Drawings for the file tests: a shell with objects built through their constructors, a
// folder of its own that the test works in, and file helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../shell/figure_fixture.h"
#include "display/conversions.h"
#include "files/drawing_writer.h"
#include "files/line_reader.h"

namespace gyro {

// A drawing of one free point named A at the centre, as the program writes it.
inline const std::string kOnePointDrawing =
    "Spacing and capitalization must be preserved when data are\r\n"
    "entered manually.\r\n"
    "------------------------------------------\r\n"
    "TYPE:          Point\r\n"
    "NAME:          A\r\n"
    "DEFINITION:    Coordinate\r\n"
    "COLOR:         Yellow\r\n"
    "PARENTS:\r\n"
    "               NONE\r\n"
    "RADIUS:        0.000\r\n"
    "THETA:         0.000\r\n";

// A fresh folder, made the current one for the test's life (each test runs in a process of
// its own), and removed afterwards.
class WorkFolder {
 public:
  WorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gyrograph-files-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~WorkFolder() {
    std::error_code error;
    std::filesystem::current_path(previous_, error);
    std::filesystem::remove_all(path_, error);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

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

// Empty when the texts are equal; otherwise the first line where they differ, so that a
// failure does not print two whole drawings.
inline std::string FirstDifference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return "";
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
  return "at byte " + std::to_string(at) + ": \"" + actual.substr(from, at - from + 30) +
         "\" where \"" + expected.substr(from, at - from + 30) + "\" was expected";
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
