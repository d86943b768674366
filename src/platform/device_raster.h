#pragma once
// The pixel sets of the primitives on a device screen of any size: the logical screen's
// pixels drawn at a scale k. Like the logical rasteriser, every set is a pure function of its
// arguments and is clipped to the screen at a cost that does not depend on how far outside
// it a shape reaches.
#include <cstdint>
#include <vector>

#include "platform/raster.h"

namespace gyro {

// The device screen's size and where the logical pixels fall on it.
struct DeviceGrid {
  double scale = 1;
  int width = kScreenWidth;
  int height = kScreenHeight;

  static DeviceGrid AtScale(double k);
  // The first device column (or row) of logical column x; x's block runs up to Edge(x + 1) - 1.
  long long Edge(long long x) const;
  // The device position of a logical position, both measured at pixel centres.
  double Position(double logical) const { return (logical + 0.5) * scale - 0.5; }
  // The device pixel nearest a logical position, held far enough off the screen that no sum
  // overflows.
  long long Nearest(double logical) const;
  // Device lines, curves and text strokes are this many pixels wide.
  int StrokeWidth() const;
};

// Calls plot(y * width + x) once for each on-screen pixel of the line from device pixel
// (x1, y1) to (x2, y2), strokeWidth pixels wide across its minor axis.
void DeviceLine(const DeviceGrid& grid, long long x1, long long y1, long long x2, long long y2,
                int strokeWidth, PixelList& out);
// The outline of the ellipse with centre (cx, cy) and radii a, b (device pixels, any
// reals), strokeWidth pixels wide, each pixel once. With sweep set, only the pixels whose
// parameter angle lies from startAngle counter-clockwise to endAngle (degrees, y up).
void DeviceEllipse(const DeviceGrid& grid, double cx, double cy, double a, double b,
                   int strokeWidth, PixelList& out);
void DeviceEllipseArc(const DeviceGrid& grid, double cx, double cy, double a, double b,
                      int startAngle, int endAngle, int strokeWidth, PixelList& out);
// The rows inside the ellipse.
void DeviceEllipseSpans(const DeviceGrid& grid, double cx, double cy, double a, double b,
                        std::vector<Span>& out);
// The rows of the device area of the logical pixels from (x1, y1) to (x2, y2), corners in any
// order.
void DeviceBlockSpans(const DeviceGrid& grid, long long x1, long long y1, long long x2,
                      long long y2, std::vector<Span>& out);

}  // namespace gyro
