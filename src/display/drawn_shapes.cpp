#include "display/drawn_shapes.h"

#include "display/disk_text_erase.h"

namespace gyro {

void DrawnShapes::Clear() {
  shapes_.clear();
  points_.clear();
  pixelListsUsed_ = 0;
  texts_.clear();
}

void DrawnShapes::Polyline(const ScreenPoint* points, int count) {
  if (count <= 0) return;
  shapes_.push_back({Kind::Polyline, static_cast<int>(points_.size()), count, 0, 0});
  points_.insert(points_.end(), points, points + count);
}

void DrawnShapes::Circle(int x, int y, int radius) {
  shapes_.push_back({Kind::Circle, x, y, radius, 0});
}

void DrawnShapes::Pixels(const std::vector<int>& pixels) {
  if (pixelListsUsed_ == static_cast<int>(pixelLists_.size())) pixelLists_.emplace_back();
  pixelLists_[static_cast<std::size_t>(pixelListsUsed_)] = pixels;
  shapes_.push_back({Kind::Pixels, pixelListsUsed_++, 0, 0, 0});
}

void DrawnShapes::Label(int left, int top, const std::string& text) {
  shapes_.push_back(
      {Kind::Label, left, top, static_cast<int>(texts_.size()), static_cast<int>(text.size())});
  texts_ += text;
}

void DrawnShapes::Marker(int x, int y) { shapes_.push_back({Kind::Marker, x, y, 0, 0}); }

void DrawnShapes::Erase(Display& display) const {
  Graphics& graphics = display.graphics();
  for (const Shape& shape : shapes_) {
    switch (shape.kind) {
      case Kind::Polyline:
        graphics.Polyline(points_.data() + shape.a, shape.b);
        break;
      case Kind::Circle:
        graphics.Circle(shape.a, shape.b, shape.c);
        break;
      case Kind::Pixels:
        graphics.CopyPixels(pixelLists_[static_cast<std::size_t>(shape.a)]);
        break;
      case Kind::Label:
        EraseTextInDisk(display, shape.a, shape.b, texts_.substr(shape.c, shape.d));
        break;
      case Kind::Marker: {
        const int x = shape.a, y = shape.b;
        graphics.SetFillStyle(FillStyle::Solid, graphics.GetColour());
        EraseInDisk(display, x - 1, y - 1, x + 1, y + 1,
                    [&] { graphics.Bar(x - 1, y - 1, x + 1, y + 1); });
        break;
      }
    }
  }
}

}  // namespace gyro
