/*
 * Keeps a list of drawing calls and plays them back. The shapes are small records that refer by
 * index to shared stores of points, text and pixel lists, so the stores and the records have to be
 * cleared together. Erase only reads them: the caller sets the colour and write mode first, and
 * the shapes stay noted until Clear.
 */
#include "display/drawn_shapes.h"

#include "display/disk_text_erase.h"

namespace gyro {

void DrawnShapes::Clear() {
  shapes_.clear();
  points_.clear();
  // Only the count goes back to 0; the lists remain and are overwritten by later calls.
  pixelListsUsed_ = 0;
  texts_.clear();
}

void DrawnShapes::Polyline(const ScreenPoint* points, int count) {
  if (count <= 0) return;
  shapes_.push_back({Kind::Polyline, static_cast<int>(points_.size()), count, 0, 0, 0, 0});
  points_.insert(points_.end(), points, points + count);
}

void DrawnShapes::Circle(const ScreenPoint& centre, int radius, double preciseRadius) {
  shapes_.push_back(
      {Kind::Circle, static_cast<int>(points_.size()), radius, 0, 0, 0, preciseRadius});
  points_.push_back(centre);
}

void DrawnShapes::TextPixels(const std::vector<int>& pixels, int left, int top,
                             const std::string& text) {
  // A list is added only when all existing ones are in use.
  if (pixelListsUsed_ == static_cast<int>(pixelLists_.size())) pixelLists_.emplace_back();
  pixelLists_[static_cast<std::size_t>(pixelListsUsed_)] = pixels;
  // The text's offset is its position before the append below: after "A", the text "BC" gets
  // offset 1 and length 2.
  shapes_.push_back({Kind::TextPixels, left, top, static_cast<int>(texts_.size()),
                     static_cast<int>(text.size()), pixelListsUsed_++, 0});
  texts_ += text;
}

void DrawnShapes::Label(int left, int top, const std::string& text) {
  shapes_.push_back({Kind::Label, left, top, static_cast<int>(texts_.size()),
                     static_cast<int>(text.size()), 0, 0});
  texts_ += text;
}

void DrawnShapes::Marker(int x, int y) { shapes_.push_back({Kind::Marker, x, y, 0, 0, 0, 0}); }

void DrawnShapes::Erase(Display& display) const {
  Graphics& graphics = display.graphics();
  for (const Shape& shape : shapes_) {
    switch (shape.kind) {
      case Kind::Polyline:
        graphics.Polyline(points_.data() + shape.a, shape.b);
        break;
      case Kind::Circle: {
        const ScreenPoint& centre = points_[static_cast<std::size_t>(shape.a)];
        graphics.Circle(centre, shape.b, shape.preciseRadius);
        break;
      }
      case Kind::TextPixels:
        graphics.CopyTextPixels(pixelLists_[static_cast<std::size_t>(shape.e)], shape.a, shape.b,
                                texts_.substr(shape.c, shape.d));
        break;
      case Kind::Label:
        EraseTextInDisk(display, shape.a, shape.b, texts_.substr(shape.c, shape.d));
        break;
      case Kind::Marker: {
        const int x = shape.a, y = shape.b;
        // Bar paints with the fill style and not the drawing colour, so the current colour is
        // copied into it; the style stays changed afterwards.
        graphics.SetFillStyle(FillStyle::Solid, graphics.GetColour());
        EraseInDisk(display, x - 1, y - 1, x + 1, y + 1,
                    [&] { graphics.Bar(x - 1, y - 1, x + 1, y + 1); });
        break;
      }
    }
  }
}

}  // namespace gyro
