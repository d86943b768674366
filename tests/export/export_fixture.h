#pragma once
// A figure with an object of every kind on the empty disk, as an export draws it, and the
// pictures written of it read back.
#include <png.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../shell/figure_fixture.h"
#include "export/figure_export.h"
#include "platform/rgb_image.h"

namespace gyro {

// A PNG file as RGB; empty, with a failure, when it cannot be read.
inline RgbImage ReadPng(const std::filesystem::path& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    ADD_FAILURE() << path << ": " << image.message;
    return RgbImage(0, 0, 3);
  }
  image.format = PNG_FORMAT_RGB;
  RgbImage rgb(static_cast<int>(image.width), static_cast<int>(image.height), 3);
  if (png_image_finish_read(&image, nullptr, rgb.bytes.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << path << ": " << image.message;
  }
  return rgb;
}

inline std::uint32_t RgbAt(const RgbImage& image, int x, int y) {
  const std::uint8_t* p = image.At(x, y);
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

class ExportTest : public FigureTest {
 protected:
  void SetUp() override {
    StartIdle();
    ShowEmptyDisk(display());
    folder = std::filesystem::temp_directory_path() /
             ("gyro_export_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
              std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    if (!std::getenv("GYRO_KEEP_EXPORTS")) std::filesystem::remove_all(folder);
  }

  // Every kind, arcs and a diameter, a name that XML must escape and one that reaches out
  // of the disk on the left.
  void BuildEveryKind() {
    PointObject* a = Free(Z(0.3, 0.2), "A");
    PointObject* b = Free(Z(-0.4, 0.35), "B");
    PointObject* c = Free(Z(0.1, -0.5), "C");
    PointObject* d = Free(Z(-0.2, -0.1), "D");
    PointObject* e = Free(Z(0.5, 0), "E");
    PointObject* f = Free(Z(-0.3, 0), "F");
    Free(Z(-0.97, 0.05), "W");
    IdealPointObject* p = FreeIdeal(120, "P");
    LineOf(Definition::TwoPoints, {a, b});
    LineOf(Definition::TwoPoints, {e, f});  // a diameter
    Segment(b, c);
    Segment(a, c);
    RayOf(Definition::VertexAndIdealPoint, p, c);
    FixedCircle(d, 0.4);
    CircleThrough(b, d);
    PointOf(Definition::Midpoint, {a, b}, "M<&\xE9");
  }

  FileWriteResult Export(PictureFormat format, int scale, const std::filesystem::path& out) {
    return ExportFigure(display(), shell->objectList, format, scale, out);
  }

  std::filesystem::path folder;
};

}  // namespace gyro
