// The picture of the working figure, as FILE OPTIONS writes it, at the window's own scale,
// which need not be a whole number.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "display/world_window.h"
#include "export/off_screen_program.h"
#include "export/picture_frame.h"
#include "export/working_figure_export.h"
#include "export_fixture.h"
#include "files/drawing_reader.h"
#include "files/drawing_writer.h"
#include "files/line_reader.h"
#include "platform/device_image.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

// The device pixel where the block of logical pixel x starts at scale k.
int DeviceEdge(int x, double k) { return static_cast<int>(std::lround(x * k)); }

class WindowScaleExportTest : public ExportTest, public ::testing::WithParamInterface<double> {};

// The picture is the screen as the window draws it at k: the same pixels as the device
// screen drawn at k, cut at the device blocks of the frame. The reference is the figure read
// onto a fresh screen of its own, as the picture's is, so that both are drawn in one order.
TEST_P(WindowScaleExportTest, ThePngIsTheDeviceScreenAtTheWindowsScale) {
  const double k = GetParam();
  BuildEveryKind();
  const Palette& palette = ThemePalette(Theme::Print);
  const std::filesystem::path out = folder / "figure.png";
  ASSERT_TRUE(ExportWorkingFigure(shell->objectList, PictureFormat::Png, k, palette, out).written);
  const RgbImage picture = ReadPng(out);

  OffScreenProgram reference;
  const std::string drawing = DrawingText(shell->objectList);
  LineReader lines = LinesOfText(drawing);
  ASSERT_EQ(ReadDrawing(lines, reference.shell->objectContext, reference.shell->objectList,
                        reference.shell->namePool)
                .skipped,
            0);
  const PictureFrame frame = FigureFrame(reference.platform.framebuffer, kBlue);
  EXPECT_GT(frame.height, 400) << "the disk is drawn";
  const int left = DeviceEdge(frame.left, k), top = DeviceEdge(frame.top, k);
  ASSERT_EQ(picture.width, DeviceEdge(frame.left + frame.width, k) - left);
  ASSERT_EQ(picture.height, DeviceEdge(frame.top + frame.height, k) - top);

  reference.platform.device.SetScale(k);
  ASSERT_EQ(reference.platform.device.Width(), std::lround(kScreenWidth * k));
  const RgbImage screen = DeviceImage(reference.platform.device, palette);
  long differing = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (RgbAt(picture, x, y) != RgbAt(screen, left + x, top + y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "of " << picture.width << " x " << picture.height;
}

// Whole scales too: there the picture was the device screen already.
INSTANTIATE_TEST_SUITE_P(Scales, WindowScaleExportTest, ::testing::Values(0.75, 1.5, 2.0, 2.25),
                         [](const auto& info) {
                           std::string name = std::to_string(info.param);
                           for (char& c : name) c = c == '.' ? '_' : c;
                           return name.substr(0, name.find_last_not_of("0_") + 1);
                         });

// The screen's own pixels at 1.5: each the block of the device grid, one or two pixels wide.
TEST_F(ExportTest, ScreenPixelsAtAFractionalScaleAreTheDeviceGridsBlocks) {
  BuildEveryKind();
  constexpr double k = 1.5;
  const std::filesystem::path out = folder / "figure.png";
  ASSERT_TRUE(ExportFigure(display(), shell->objectList, PictureFormat::Png, k, out).written);
  const RgbImage picture = ReadPng(out);
  const PictureFrame frame = FigureFrame(platform->framebuffer, kBlue);
  const int left = DeviceEdge(frame.left, k), top = DeviceEdge(frame.top, k);
  ASSERT_EQ(picture.width, DeviceEdge(frame.left + frame.width, k) - left);
  ASSERT_EQ(picture.height, DeviceEdge(frame.top + frame.height, k) - top);
  for (int y = frame.top; y < frame.top + frame.height; ++y) {
    for (int x = frame.left; x < frame.left + frame.width; ++x) {
      for (int row = DeviceEdge(y, k); row < DeviceEdge(y + 1, k); ++row) {
        for (int column = DeviceEdge(x, k); column < DeviceEdge(x + 1, k); ++column) {
          ASSERT_EQ(RgbAt(picture, column - left, row - top), kPaletteRgb[Pixel(x, y)])
              << x << "," << y;
        }
      }
    }
  }
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The SVG at k has the PNG's size, and its view puts each point where the device screen draws
// it: logical position p at (p + 0.5) k device pixels from the screen's corner.
TEST_F(ExportTest, TheSvgAtAFractionalScaleLiesOverItsPng) {
  // Inside the disk, so that the frame starts at (5, 21), off the device grid at 1.5.
  PointObject* a = Free(Z(0.3, 0.2), "A");
  PointObject* c = Free(Z(0.1, -0.5), "C");
  Segment(a, c);
  FixedCircle(Free(Z(-0.6, 0.1), "D"), 0.3);
  const PictureFrame frame = FigureFrame(platform->framebuffer, kBlue);
  ASSERT_EQ(frame.left, 5);
  ASSERT_EQ(frame.top, 21);
  for (const double k : {1.5, 2.25, 0.75, 2.0}) {
    SCOPED_TRACE(k);
    const std::filesystem::path png = folder / "figure.png", svg = folder / "figure.svg";
    ASSERT_TRUE(ExportWorkingFigure(shell->objectList, PictureFormat::Png, k, kPaletteRgb, png)
                    .written);
    ASSERT_TRUE(ExportWorkingFigure(shell->objectList, PictureFormat::Svg, k, kPaletteRgb, svg)
                    .written);
    const RgbImage picture = ReadPng(png);
    const std::string text = FileText(svg);
    const std::string size = "width=\"" + std::to_string(picture.width) + "\" height=\"" +
                             std::to_string(picture.height) + "\"";
    EXPECT_NE(text.find("version=\"1.1\" " + size), std::string::npos) << text.substr(0, 400);

    const std::size_t matrix = text.find("<g transform=\"matrix(");
    ASSERT_NE(matrix, std::string::npos);
    double a = 0, b = 0, c = 0, d = 0, dx = 0, dy = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + matrix, "<g transform=\"matrix(%lf %lf %lf %lf %lf %lf)",
                          &a, &b, &c, &d, &dx, &dy),
              6);
    const double left = DeviceEdge(frame.left, k), top = DeviceEdge(frame.top, k);
    for (const ExtComplex z : {Z(0, 0), Z(0.3, 0.2), Z(-0.97, 0.05), Z(0.1, -0.999)}) {
      const double x = static_cast<double>(ReOf(z)), y = static_cast<double>(ImOf(z));
      const ScreenPoint at = ScreenPointOf(display(), ReOf(z), ImOf(z));
      // The matrix is written to four places: a ten-thousandth of a pixel a unit.
      EXPECT_NEAR(a * x + c * y + dx, (at.preciseX + 0.5) * k - left, 1e-3) << x << "," << y;
      EXPECT_NEAR(b * x + d * y + dy, (at.preciseY + 0.5) * k - top, 1e-3) << x << "," << y;
    }
  }
}

TEST_F(ExportTest, AScaleNoDeviceScreenDrawsAtIsRefusedAndNothingIsWritten) {
  BuildEveryKind();
  for (const double k : {0.0, 0.25, 8.5, -1.5, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()}) {
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
      SCOPED_TRACE(k);
      const std::filesystem::path out = folder / "figure";
      const FileWriteResult result =
          ExportWorkingFigure(shell->objectList, format, k, kPaletteRgb, out);
      EXPECT_FALSE(result.written);
      EXPECT_EQ(result.reason, "a picture is drawn at a scale from 0.5 to 8");
      EXPECT_FALSE(std::filesystem::exists(out));
    }
  }
}

}  // namespace
}  // namespace gyro
