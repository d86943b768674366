// Build-time tool: draws the program's icon with the program's own rasteriser, a figure in
// the disk as the working screen shows one (white geodesics of an ideal triangle, its light
// green incircle, yellow points where they touch, on the black disk in a blue ring), and
// writes it as an RGBA PNG of each size asked for.
//   draw_icon FOLDER SIZE...    writes FOLDER/gyrograph-SIZE.png
// Small sizes are drawn several times larger and averaged down, which smooths their edges.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/png_writer.h"
#include "platform/raster.h"
#include "platform/rgb_image.h"

namespace {

using gyro::Framebuffer;
using gyro::kScreenHeight;
using gyro::kScreenWidth;

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kLightgreen = 10;
constexpr int kYellow = 14;
constexpr int kWhite = 15;
constexpr int kDarkgray = 8;
constexpr int kBrown = 6;
// Nothing of the icon has this colour: it marks the transparent corners.
constexpr int kTransparent = 5;

constexpr double kDegrees = std::numbers::pi / 180.0;

void Plot(Framebuffer& canvas, const gyro::PixelList& pixels, int colour) {
  for (int pixel : pixels) canvas.Set(pixel % kScreenWidth, pixel / kScreenWidth, colour);
}

void FillDisk(Framebuffer& canvas, int cx, int cy, int radius, int colour) {
  std::vector<gyro::Span> spans;
  gyro::EllipseSpans(cx, cy, radius, radius, spans);
  for (const gyro::Span& span : spans) {
    for (int x = span.x1; x <= span.x2; ++x) canvas.Set(x, span.y, colour);
  }
}

// A marker as the screen draws a point's, grown with the icon.
void Marker(Framebuffer& canvas, double x, double y, int half, int colour, int partner) {
  const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
  for (int dy = -half; dy <= half; ++dy) {
    for (int dx = -half; dx <= half; ++dx) {
      const bool corner = std::abs(dx) > half / 3 && std::abs(dy) > half / 3;
      const bool centre = std::abs(dx) <= half / 3 && std::abs(dy) <= half / 3;
      canvas.Set(cx + dx, cy + dy, corner ? kDarkgray : centre ? colour : partner);
    }
  }
}

// The icon drawn at canvas size, its disk filling it, with lines stroke pixels wide.
void Draw(Framebuffer& canvas, int size, int stroke) {
  canvas.Fill(kTransparent);
  const double c = (size - 1) / 2.0;
  const int centre = static_cast<int>(std::lround(c));
  const double outer = size / 2.0 - 0.5;
  const double disk = outer * 0.86;
  FillDisk(canvas, centre, centre, static_cast<int>(outer), kBlue);
  FillDisk(canvas, centre, centre, static_cast<int>(disk), kBlack);

  // The sides join ideal points 120 degrees apart: each lies on a circle about a point at
  // twice the disk's radius, of radius sqrt(3) times it, and is the part of that circle
  // within 30 degrees of the direction back to the disk's centre.
  const std::array<double, 3> middles = {30.0, 150.0, 270.0};
  for (double middle : middles) {
    const double ax = c + 2 * disk * std::cos(middle * kDegrees);
    const double ay = c - 2 * disk * std::sin(middle * kDegrees);
    gyro::PixelList arc;
    const int radius = static_cast<int>(std::lround(std::sqrt(3.0) * disk));
    for (int k = 0; k < stroke; ++k) {
      gyro::RasterEllipseArc(static_cast<int>(std::lround(ax)), static_cast<int>(std::lround(ay)),
                             static_cast<int>(middle) + 150, static_cast<int>(middle) + 210,
                             radius - stroke / 2 + k, radius - stroke / 2 + k, arc);
    }
    Plot(canvas, arc, kWhite);
  }
  // The incircle touches each side where it comes nearest the centre, at 2 - sqrt(3).
  const double inner = (2 - std::sqrt(3.0)) * disk;
  gyro::PixelList circle;
  for (int k = 0; k < stroke; ++k) {
    gyro::RasterCircle(centre, centre, static_cast<int>(std::lround(inner)) - stroke / 2 + k,
                       circle);
  }
  Plot(canvas, circle, kLightgreen);
  const int half = std::max(1, static_cast<int>(std::lround(size / 40.0)));
  for (double middle : middles) {
    Marker(canvas, c + inner * std::cos(middle * kDegrees), c - inner * std::sin(middle * kDegrees),
           half, kYellow, kBrown);
  }
  // The figure stays inside the disk: the ring is drawn again over the ends of the sides.
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double r = std::hypot(x - c, y - c);
      if (r > disk && r <= outer && canvas.Get(x, y) != kTransparent) canvas.Set(x, y, kBlue);
    }
  }
}

// Each icon pixel the average of factor x factor canvas pixels, transparent ones counting
// as nothing.
gyro::RgbImage AverageDown(const Framebuffer& canvas, int size, int factor) {
  gyro::RgbImage icon(size, size, 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double red = 0, green = 0, blue = 0;
      int covered = 0;
      for (int k = 0; k < factor * factor; ++k) {
        const int colour = canvas.Get(x * factor + k % factor, y * factor + k / factor);
        if (colour == kTransparent) continue;
        const std::uint32_t rgb = gyro::kPaletteRgb[colour];
        red += (rgb >> 16) & 0xFF;
        green += (rgb >> 8) & 0xFF;
        blue += rgb & 0xFF;
        ++covered;
      }
      std::uint8_t* p = icon.At(x, y);
      if (covered == 0) continue;
      p[0] = static_cast<std::uint8_t>(std::lround(red / covered));
      p[1] = static_cast<std::uint8_t>(std::lround(green / covered));
      p[2] = static_cast<std::uint8_t>(std::lround(blue / covered));
      p[3] = static_cast<std::uint8_t>(std::lround(255.0 * covered / (factor * factor)));
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: draw_icon FOLDER SIZE...\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 8 || size > std::min(kScreenWidth, kScreenHeight)) {
      std::cerr << "draw_icon: size " << argv[i] << " is not from 8 to " << kScreenHeight << "\n";
      return 2;
    }
    const int factor = std::clamp(kScreenHeight / size, 1, 4);
    auto canvas = std::make_unique<Framebuffer>();
    // At least one icon pixel wide once averaged down.
    const int stroke = std::max(factor, static_cast<int>(std::lround(size * factor / 90.0)));
    Draw(*canvas, size * factor, stroke);
    const std::filesystem::path out = folder / ("gyrograph-" + std::to_string(size) + ".png");
    if (!gyro::WritePng(AverageDown(*canvas, size, factor), out.string())) {
      std::cerr << "draw_icon: cannot write " << out << "\n";
      return 1;
    }
  }
  return 0;
}
