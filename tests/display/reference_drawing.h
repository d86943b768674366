/*
 * Draws lines, arcs, circles, markers and text into a framebuffer of its own, for tests to compare
 * with the real drawing. The World methods and SegmentArc take disk coordinates, drop shapes that
 * are not finite, convert to pixels through the display's window and pass them down to Line or
 * Circle, which end in Plot. Plot obeys both colour and exclusiveOr; Text obeys colour alone, and
 * PointMarker neither.
 */
#pragma once
// The plain way of drawing that the program's faster drawing must match pixel for pixel: every
// arc corner computed on its own in the build's real type, every line and outline made into a
// list of pixels, sorted, and set or flipped one by one through Framebuffer::Set.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "display/display.h"
#include "hypmath/geodesic_constructions.h"
#include "platform/raster.h"
#include "platform/stroked_text.h"
#include "reference_raster.h"

namespace gyro::reference {

class Canvas {
 public:
  explicit Canvas(const Display& display) : window_(display.window) {}

  Framebuffer screen;
  // Set these two before a drawing call; they are read at the moment pixels are written.
  int colour = 15;
  bool exclusiveOr = false;

  // Each pixel is coded as y * kScreenWidth + x. Duplicates must go before writing: in
  // exclusive-or mode a pixel listed twice would flip back to its old colour.
  void Plot(PixelList pixels) {
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    for (int pixel : pixels) {
      const int x = pixel % kScreenWidth, y = pixel / kScreenWidth;
      screen.Set(x, y, static_cast<std::uint8_t>(exclusiveOr ? screen.Get(x, y) ^ colour : colour));
    }
  }
  void Line(int x1, int y1, int x2, int y2) {
    PixelList pixels;
    LinePixels(x1, y1, x2, y2, pixels);
    Plot(pixels);
  }
  void Circle(int x, int y, int radius) {
    PixelList pixels;
    CirclePixels(x, y, radius, pixels);
    Plot(pixels);
  }

  // Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. NaN is caught first because it
  // fails both range comparisons, and the clamping comes before the cast because a value beyond 16
  // bits cannot be converted.
  static std::int16_t RoundToPixel(Real v) {
    const long double value = static_cast<long double>(v);
    if (std::isnan(value)) return 0;
    if (value <= -32768.0L) return -32768;
    if (value >= 32767.0L) return 32767;
    return static_cast<std::int16_t>(std::round(value));
  }
  int ScreenX(Real x) const {
    // xmin maps to 0 and xmax to 639. In a window from -1 to 1, x = 0 gives 319.5 and so column
    // 320.
    return RoundToPixel((x - window_.xmin) * Real(639) / (window_.xmax - window_.xmin));
  }
  int ScreenY(Real y) const {
    // Rows grow downwards, so y is measured from ymax, which maps to row 0.
    return RoundToPixel((window_.ymax - y) * Real(479) / (window_.ymax - window_.ymin));
  }

  void WorldLine(Real x1, Real y1, Real x2, Real y2) {
    // One bad coordinate drops the whole line; otherwise RoundToPixel would turn NaN into 0 and
    // draw to the screen's edge.
    for (Real v : {x1, y1, x2, y2}) {
      if (!IsFinite(v)) return;
    }
    Line(ScreenX(x1), ScreenY(y1), ScreenX(x2), ScreenY(y2));
  }

  // Angles are degrees in either order, cut to one full turn. Corners stand every 2 degrees from
  // the smaller angle, with the last exactly at b: 0 to 5 gives 0, 2, 4, 5 and three chords. Each
  // chord is plotted separately, so in exclusive-or mode a pixel shared by two chords is flipped
  // twice.
  void WorldArc(Real cx, Real cy, Real a, Real b, Real r) {
    if (!IsFinite(a) || !IsFinite(b)) return;
    if (a > b) std::swap(a, b);
    if (b - a > Real(360)) b = a + Real(360);
    std::vector<Real> angles = {a};
    // Each corner is computed afresh from a, so rounding errors do not add up along the arc.
    for (int k = 1; a + Real(2 * k) < b; ++k) angles.push_back(a + Real(2 * k));
    angles.push_back(b);
    for (std::size_t i = 1; i < angles.size(); ++i) {
      const Real t1 = angles[i - 1] * Pi<Real>() / Real(180);
      const Real t2 = angles[i] * Pi<Real>() / Real(180);
      WorldLine(cx + r * Cos(t1), cy + r * Sin(t1), cx + r * Cos(t2), cy + r * Sin(t2));
    }
  }

  void WorldCircle(Real cx, Real cy, Real r) {
    if (!IsFinite(cx) || !IsFinite(cy) || !IsFinite(r) || r < Real(0)) return;
    // The radius is scaled by the horizontal factor alone, so the outline is a circle in pixels
    // even if the window's two scales differ.
    Circle(ScreenX(cx), ScreenY(cy), RoundToPixel(r * Real(639) / (window_.xmax - window_.xmin)));
  }

  void SegmentArc(ExtComplex p, ExtComplex q) {
    const GeodesicSegmentShape<Real> shape = SegmentArcGeometry(p, q);
    if (shape.isArc) {
      // Only the centre is checked here: WorldArc rejects angles that are not finite, and a bad
      // radius spoils the chord ends, which WorldLine drops.
      if (IsFinite(shape.centre)) {
        WorldArc(ReOf(shape.centre), ImOf(shape.centre), shape.angle1, shape.angle2, shape.radius);
      }
    } else if (IsFinite(shape.from) && IsFinite(shape.to)) {
      WorldLine(ReOf(shape.from), ImOf(shape.from), ReOf(shape.to), ImOf(shape.to));
    }
  }

  // The marker ignores the write mode.
  void PointMarker(ExtComplex z, int centreColour) {
    if (!IsFinite(z)) return;
    const int x = ScreenX(ReOf(z)), y = ScreenY(ImOf(z));
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) screen.Set(x + dx, y + dy, 8);
    }
    // The partner is the colour 8 away: 12 gives 4, and 4 gives 12. It covers the four side
    // neighbours, leaving colour 8 at the corners of the 3 x 3 block.
    const auto partner =
        static_cast<std::uint8_t>(centreColour < 8 ? centreColour + 8 : centreColour - 8);
    screen.Set(x, y, static_cast<std::uint8_t>(centreColour));
    for (auto [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}})
      screen.Set(x + dx, y + dy, partner);
  }

  // Text at its top-left corner, always copying.
  void Text(const StrokedFont& font, TextScale scale, int left, int top, const std::string& text) {
    PixelList pixels;
    StrokeText(font, scale, left, top, text,
               [&pixels](int x1, int y1, int x2, int y2) { LinePixels(x1, y1, x2, y2, pixels); });
    // No sorting or removal of duplicates is needed, since setting a pixel twice to one colour
    // changes nothing.
    for (int pixel : pixels) {
      screen.Set(pixel % kScreenWidth, pixel / kScreenWidth, static_cast<std::uint8_t>(colour));
    }
  }

 private:
  // The Display must outlive the Canvas, which holds no copy of the window.
  const WorldWindow& window_;  // read at each use: the window is set after construction
};

}  // namespace gyro::reference
