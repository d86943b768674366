#pragma once
// What a drawing put on the screen, as the calls of the graphics library that drew it with
// their arguments, so that it is erased by making the same calls in the background colour
// instead of computing its geometry again. The arguments are kept as they were given, precise
// positions included, so that whatever the library draws from them is erased with them.
#include <string>
#include <vector>

#include "display/display.h"
#include "platform/screen_point.h"

namespace gyro {

class DrawnShapes {
 public:
  void Clear();
  bool Empty() const { return shapes_.empty(); }

  // Each notes one call as it was made: Graphics::Polyline; Graphics::Circle about the centre's
  // pixel, with the centre and radius before rounding; Graphics::CopyPixels of the pixels that
  // the text sets written at (left, top), as a measurement's label is drawn; a point's label
  // written with its top left corner at (left, top); and a point's 3 x 3 marker.
  void Polyline(const ScreenPoint* points, int count);
  void Circle(const ScreenPoint& centre, int radius, double preciseRadius);
  void TextPixels(const std::vector<int>& pixels, int left, int top, const std::string& text);
  void Label(int left, int top, const std::string& text);
  void Marker(int x, int y);

  // Every call again, in the order made, in the current colour and write mode. A label and a
  // marker are erased as a point's erase leaves them: where they lie outside the disk, the
  // screen's blue is put back.
  void Erase(Display& display) const;

 private:
  enum class Kind { Polyline, Circle, TextPixels, Label, Marker };
  // Polyline: the points from a, b of them. Circle: the centre at point a, radius b and
  // precise radius. TextPixels: left, top, the text from c, d bytes, and pixel list e. Label:
  // left, top and the text. Marker: x, y.
  struct Shape {
    Kind kind;
    int a, b, c, d, e;
    double preciseRadius;
  };
  std::vector<Shape> shapes_;
  std::vector<ScreenPoint> points_;
  std::vector<std::vector<int>> pixelLists_;  // kept with their room when cleared
  int pixelListsUsed_ = 0;
  std::string texts_;
};

}  // namespace gyro
