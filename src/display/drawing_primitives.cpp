/*
 * Converts shapes given in world coordinates to screen positions and passes them to the graphics
 * library. The functions taking complex points drop non-finite ones and forward the real and
 * imaginary parts to the world-coordinate functions, which do the conversion. Those make the
 * library call and, when given a DrawnShapes, note the same arguments there, so that its Erase can
 * repeat the call. The point and centre markers go another way: they are written pixel by pixel
 * and are not noted here.
 */
#include "display/drawing_primitives.h"

#include <initializer_list>
#include <utility>

#include "display/arc_corners.h"
#include "display/world_window.h"
#include "hypmath/geodesic_constructions.h"

namespace gyro {

namespace {

constexpr int kBlack = 0;
constexpr int kDarkGray = 8;
constexpr int kWhite = 15;

bool AllFinite(std::initializer_list<Real> values) {
  for (Real v : values) {
    if (!IsFinite(v)) return false;
  }
  return true;
}

// The marker's pixel at (dx, dy) from its centre: the colour itself in the middle, its
// dark partner (of a bright colour) or bright partner (of a dark one) beside it, dark grey
// in the corners.
int MarkerPixel(int colour, int dx, int dy) {
  if (dx == 0 && dy == 0) return colour;
  if (dx != 0 && dy != 0) return kDarkGray;
  // Partners lie 8 apart in the palette: white 15 gives 7, and 4 gives 12.
  return colour >= 8 ? colour - 8 : colour + 8;
}

// Both the drawing and the erasure test of the centre marker walk the square through here, so they
// agree on its nine pixels.
template <class Pixel>
void EachCentreMarkerPixel(const Display& display, Pixel pixel) {
  const ExtComplex origin = ComplexZero<Real>();
  const int x = ScreenXOf(display, origin);
  const int y = ScreenYOf(display, origin);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) pixel(x + dx, y + dy, MarkerPixel(kWhite, dx, dy));
  }
}

}  // namespace

void DrawWorldLine(Display& display, Real x1, Real y1, Real x2, Real y2, DrawnShapes* noted) {
  if (!AllFinite({x1, y1, x2, y2})) return;
  const ScreenPoint ends[2] = {ScreenPointOf(display, x1, y1), ScreenPointOf(display, x2, y2)};
  display.graphics().Polyline(ends, 2);
  if (noted != nullptr) noted->Polyline(ends, 2);
}

void DrawWorldCircle(Display& display, Real cx, Real cy, Real r, DrawnShapes* noted) {
  // The test for finite values must stay beside the sign test: a NaN radius compares false with 0
  // and would otherwise pass.
  if (!AllFinite({cx, cy, r}) || r < Real(0)) return;
  const ScreenPoint centre = ScreenPointOf(display, cx, cy);
  const int radius = ScreenLength(display, r);
  display.graphics().Circle(centre, radius, PreciseLength(display, r));
  if (noted != nullptr) noted->Circle(centre, radius, PreciseLength(display, r));
}

std::vector<Real> ArcVertexAngles(Real a, Real b) {
  std::vector<Real> angles;
  const int inner = ArcInnerAngleCount(a, b);
  // A negative count means that there is no arc at all, which differs from 0, the single chord.
  // From 0 to 5 degrees the count is 2 and the angles are 0, 2, 4, 5; the last step may be shorter
  // than 2.
  if (inner < 0) return angles;
  angles.push_back(a);
  for (int k = 1; k <= inner; ++k) angles.push_back(a + Real(2 * k));
  angles.push_back(b);
  return angles;
}

void DrawWorldArc(Display& display, Real cx, Real cy, Real a, Real b, Real r,
                  DrawnShapes* noted) {
  const ArcCorners corners(display, cx, cy, a, b, r);
  Graphics& graphics = display.graphics();
  const int count = corners.Count();
  // Each pass skips one corner without a position or handles one whole run. With six corners of
  // which 2 and 4 have no position, 0 and 1 are joined, while 3 and 5 each stand alone and draw
  // nothing.
  for (int first = 0; first < count;) {
    if (!corners.Finite(first)) {
      ++first;
      continue;
    }
    int end = first + 1;
    while (end < count && corners.Finite(end)) ++end;
    // A corner alone between two without a position has no chord to draw.
    if (end - first >= 2) {
      graphics.Polyline(corners.Points() + first, end - first);
      if (noted != nullptr) noted->Polyline(corners.Points() + first, end - first);
    }
    // Here end is either count or a corner without a position, so the loop always advances.
    first = end;
  }
}

void DrawSegment(Display& display, ExtComplex z1, ExtComplex z2, DrawnShapes* noted) {
  if (!IsFinite(z1) || !IsFinite(z2)) return;
  DrawWorldLine(display, ReOf(z1), ImOf(z1), ReOf(z2), ImOf(z2), noted);
}

void DrawCircle(Display& display, ExtComplex z, Real r, DrawnShapes* noted) {
  if (!IsFinite(z)) return;
  DrawWorldCircle(display, ReOf(z), ImOf(z), r, noted);
}

void DrawArc(Display& display, ExtComplex z, Real a, Real b, Real r, DrawnShapes* noted) {
  if (!IsFinite(z)) return;
  DrawWorldArc(display, ReOf(z), ImOf(z), a, b, r, noted);
}

void DrawPointMarker(Display& display, ExtComplex z, int colour) {
  Graphics& graphics = display.graphics();
  // Set before the test below, so the fill style is left the same even when the point is not
  // finite and nothing is drawn.
  graphics.SetFillStyle(FillStyle::Solid, kDarkGray);
  if (!IsFinite(z)) return;
  const int x = ScreenXOf(display, z);
  const int y = ScreenYOf(display, z);
  int colours[9];
  for (int dy = -1; dy <= 1; ++dy) {
    // Row by row from the top left: (-1, -1) goes to index 0, the centre to 4 and (1, 1) to 8,
    // matching the block placed at x - 1, y - 1.
    for (int dx = -1; dx <= 1; ++dx) colours[(dy + 1) * 3 + dx + 1] = MarkerPixel(colour, dx, dy);
  }
  graphics.PutPixelBlock(x - 1, y - 1, 3, 3, colours);
}

void DrawCentreMarker(Display& display) {
  Graphics& graphics = display.graphics();
  const int background = graphics.GetBackgroundColour();
  EachCentreMarkerPixel(display, [&](int x, int y, int colour) {
    graphics.PutPixelOn(x, y, colour, background);
  });
}

bool CentreMarkerErased(const Display& display) {
  const Graphics& graphics = display.platform.graphics;
  const int background = graphics.GetBackgroundColour();
  bool erased = false;
  EachCentreMarkerPixel(display, [&](int x, int y, int) {
    // Once one background pixel is found, the remaining pixels are visited but no longer read.
    erased = erased || graphics.GetPixel(x, y) == background;
  });
  return erased;
}

// The order matters. The black outline comes first because it is the border at which the flood
// fill from the centre stops. The marker comes last, since it takes only pixels that already show
// the background colour. The current colour and the fill style are left black.
void DrawDisk(Display& display) {
  Graphics& graphics = display.graphics();
  const ExtComplex origin = ComplexZero<Real>();
  graphics.SetColour(kBlack);
  DrawCircle(display, origin, Real(1));
  graphics.SetFillStyle(FillStyle::Solid, kBlack);
  graphics.FloodFill(ScreenXOf(display, origin), ScreenYOf(display, origin), kBlack);
  DrawCentreMarker(display);
}

void DrawSegmentArc(Display& display, ExtComplex p, ExtComplex q, DrawnShapes* noted) {
  const GeodesicSegmentShape<Real> shape = SegmentArcGeometry(p, q);
  // The shape's fields are read by case: centre, angles and radius for an arc, the two end points
  // for a straight segment.
  if (shape.isArc) {
    DrawArc(display, shape.centre, shape.angle1, shape.angle2, shape.radius, noted);
  } else {
    DrawSegment(display, shape.from, shape.to, noted);
  }
}

}  // namespace gyro
