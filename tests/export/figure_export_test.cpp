#include <cstdlib>
#include <fstream>
#include <sstream>

#include "export/picture_frame.h"
#include "export_fixture.h"
#include "shell/screen_layout.h"

namespace gyro {
namespace {

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int RunCommand(const std::string& command) { return std::system(command.c_str()); }

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST_F(ExportTest, ThePngIsTheFramedScreenWithEachPixelAScaleSquare) {
  BuildEveryKind();
  const std::filesystem::path out = folder / "figure.png";
  ASSERT_TRUE(Export(PictureFormat::Png, 3, out).written);
  const RgbImage picture = ReadPng(out);
  const PictureFrame frame = FigureFrame(platform->framebuffer, kBlue);
  // The disk (x 7 to 461, y 23 to 477) with its margin, and W, written from x 0.
  EXPECT_EQ(frame.left, 0);
  EXPECT_EQ(frame.top, 23 - kPictureMargin);
  EXPECT_EQ(frame.left + frame.width - 1, 461 + kPictureMargin);
  EXPECT_EQ(frame.top + frame.height - 1, 479);  // the margin below the disk is cut at the edge
  ASSERT_EQ(picture.width, 3 * frame.width);
  ASSERT_EQ(picture.height, 3 * frame.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int colour = Pixel(frame.left + x / 3, frame.top + y / 3);
      ASSERT_EQ(RgbAt(picture, x, y), kPaletteRgb[colour]) << x << "," << y;
    }
  }
}

TEST_F(ExportTest, AnExistingFileIsReplacedWholeOrLeftAsItWas) {
  BuildEveryKind();
  const std::filesystem::path out = folder / "figure.svg";
  std::ofstream(out) << "old";
  ASSERT_TRUE(Export(PictureFormat::Svg, 2, out).written);
  EXPECT_EQ(FileText(out).rfind("<?xml", 0), 0u);
  EXPECT_EQ(FileText(out).substr(FileText(out).size() - 7), "</svg>\n");

  // A folder of that name cannot be replaced by a file: it stays, and nothing is left beside it.
  const std::filesystem::path taken = folder / "taken.png";
  std::filesystem::create_directory(taken);
  const FileWriteResult refused = Export(PictureFormat::Png, 2, taken);
  EXPECT_FALSE(refused.written);
  EXPECT_FALSE(refused.reason.empty());
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 2) << "figure.svg and taken.png only";

  EXPECT_FALSE(Export(PictureFormat::Svg, 2, folder / "missing" / "figure.svg").written);
}

// A colour as rsvg-convert leaves it, within what antialiasing shifts it by.
bool Close(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    const int difference =
        static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > 64) return false;
  }
  return true;
}

struct Agreement {
  long geometry = 0;        // pixels of the PNG drawn by the figure (not background, not disk)
  long samePlace = 0;       // of them, with that colour at the same place in the rendered SVG
  long withinOnePixel = 0;  // ... or within one screen pixel of it
  double Share(long count) const { return geometry > 0 ? double(count) / double(geometry) : 0; }
};

// How far the rendered SVG shows, at each pixel of the figure in the PNG, the same colour.
// Where the mask is set the pixels are not counted (the names, whose fonts differ).
Agreement Compare(const RgbImage& png, const RgbImage& rendered, int scale,
                  const std::vector<bool>& masked) {
  Agreement agreement;
  for (int y = 0; y < png.height; ++y) {
    for (int x = 0; x < png.width; ++x) {
      const std::uint32_t colour = RgbAt(png, x, y);
      if (colour == kPaletteRgb[kBlue] || colour == kPaletteRgb[kBlack]) continue;
      if (!masked.empty() && masked[std::size_t(y) * png.width + x]) continue;
      ++agreement.geometry;
      if (Close(RgbAt(rendered, x, y), colour)) ++agreement.samePlace;
      bool near = false;
      for (int dy = -scale; dy <= scale && !near; ++dy) {
        for (int dx = -scale; dx <= scale && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= png.width || ny >= png.height) continue;
          near = Close(RgbAt(rendered, nx, ny), colour);
        }
      }
      if (near) ++agreement.withinOnePixel;
    }
  }
  return agreement;
}

TEST_F(ExportTest, TheSvgRenderedAgreesWithThePngOnTheDrawnGeometry) {
  BuildEveryKind();
  constexpr int kScale = 2;
  const std::filesystem::path png = folder / "figure.png";
  const std::filesystem::path svg = folder / "figure.svg";
  const std::filesystem::path rendered = folder / "rendered.png";
  ASSERT_TRUE(Export(PictureFormat::Png, kScale, png).written);
  ASSERT_TRUE(Export(PictureFormat::Svg, kScale, svg).written);
  ASSERT_EQ(RunCommand("xmllint --noout " + Quoted(svg)), 0) << "not well-formed XML";
  ASSERT_EQ(
      RunCommand("rsvg-convert --background-color=none -o " + Quoted(rendered) + " " + Quoted(svg)),
      0);
  const std::string text = FileText(svg);
  EXPECT_NE(text.find(">M&lt;&amp;\xCE\x98</text>"), std::string::npos) << "the escaped name";

  const RgbImage picture = ReadPng(png);
  const RgbImage drawn = ReadPng(rendered);
  ASSERT_EQ(drawn.width, picture.width);
  ASSERT_EQ(drawn.height, picture.height);

  // The names, from just left of where they start to the point, from just above their top
  // to below their descenders.
  const PictureFrame frame = FigureFrame(platform->framebuffer, kBlue);
  std::vector<bool> names(std::size_t(picture.width) * picture.height, false);
  for (ConstructionObject* object : Objects()) {
    if (object->GetKind() != ObjectKind::Point && object->GetKind() != ObjectKind::IdealPoint)
      continue;
    const ExtComplex p = Position(object);
    const int n = static_cast<int>(object->GetName().size());
    for (int y = YOf(p) - 13; y <= YOf(p) - 10 + graphics().TextHeight("A") + 5; ++y) {
      for (int x = XOf(p) - 7 * (n + 1) - 3; x <= XOf(p) - 2; ++x) {
        for (int k = 0; k < kScale * kScale; ++k) {
          const int px = (x - frame.left) * kScale + k % kScale,
                    py = (y - frame.top) * kScale + k / kScale;
          if (px >= 0 && py >= 0 && px < picture.width && py < picture.height) {
            names[std::size_t(py) * picture.width + px] = true;
          }
        }
      }
    }
  }
  const Agreement all = Compare(picture, drawn, kScale, {});
  const Agreement geometry = Compare(picture, drawn, kScale, names);
  std::printf(
      "figure pixels: %ld, same place %.1f %%, within one screen pixel %.1f %%\n"
      "without the names: %ld, same place %.1f %%, within one screen pixel %.1f %%\n",
      all.geometry, 100 * all.Share(all.samePlace), 100 * all.Share(all.withinOnePixel),
      geometry.geometry, 100 * geometry.Share(geometry.samePlace),
      100 * geometry.Share(geometry.withinOnePixel));
  EXPECT_GT(geometry.geometry, 5000);
  EXPECT_GE(geometry.Share(geometry.withinOnePixel), 0.99);
}

}  // namespace
}  // namespace gyro
