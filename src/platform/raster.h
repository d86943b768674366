#pragma once
// The pixel sets of the outline primitives and the rows of filled shapes, clipped to the
// screen. Any int coordinates are accepted: the work done depends on the screen's size, not
// on how far outside it a shape reaches.
#include <vector>

namespace gyro {

// On-screen pixels as y * kScreenWidth + x.
using PixelList = std::vector<int>;

// One row of a filled shape, already clipped: x1 <= x2.
struct Span {
  int y;
  int x1;
  int x2;
};

// Removes duplicates, so that an exclusive-or outline touches each pixel once.
void SortUnique(PixelList& pixels);

// Both orders of the end points give the same pixels.
void RasterLine(int x1, int y1, int x2, int y2, PixelList& out);
void RasterRectangle(int x1, int y1, int x2, int y2, PixelList& out);
// A negative radius draws nothing; radius 0 is the centre pixel.
void RasterCircle(int cx, int cy, int radius, PixelList& out);
// The outline pixels whose angle (degrees, counter-clockwise, 0 to the right, measured on
// the ellipse's parameter) lies from startAngle counter-clockwise to endAngle. A sweep of
// 360 or more, or equal angles 360 apart, is the whole ellipse.
void RasterEllipseArc(int cx, int cy, int startAngle, int endAngle, int xRadius, int yRadius,
                      PixelList& out);
void RasterFullEllipse(int cx, int cy, int xRadius, int yRadius, PixelList& out);
// The rows inside the ellipse, up to its outline.
void EllipseSpans(int cx, int cy, int xRadius, int yRadius, std::vector<Span>& out);
// The rows of the rectangle with corners (x1, y1) and (x2, y2) in any order.
void BarSpans(int x1, int y1, int x2, int y2, std::vector<Span>& out);

}  // namespace gyro
