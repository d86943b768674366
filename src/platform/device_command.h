#pragma once
// One call that Graphics drew on the logical screen, in the logical terms it was given, so
// that the device screen can draw it at any scale, and again at another.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_point.h"
#include "platform/stroked_text.h"

namespace gyro {

enum class DeviceCommandKind : std::uint8_t {
  Clear,         // the whole screen in colour
  Bar,           // number[0..3] the corners; solid colour, or the hatch on background
  Rectangle,     // number[0..3] the corners
  Line,          // number[0..3] the ends; precise[0..3] where they were rounded from
  Polyline,      // corners: a Line from each corner to the next
  Circle,        // number[0..2] centre and radius
  EllipseArc,    // number[0..5] centre, start and end angle, radii
  FillEllipse,   // number[0..3] centre and radii; filled with fillColour, outlined in colour
  FloodFill,     // number[0..1] the seed, number[2] the border colour; fillColour, hatch
  Pixels,        // pixels (logical y * width + x) set to colour as blocks
  PixelsOn,      // the same, but only on the device pixels that are background
  PixelBlock,    // the logical pixels of number[2] columns x number[3] rows from number[0..1],
                 // as blocks, each in its colour in image, row by row
  Text,          // text, font, textScale with its cell's corner at number[0..1]
  RowsBetween,   // number[0] the row, number[1..2] the columns: on each device row, fillColour
                 // from the first to the last pixel of border colour background in them
  TakeRegion,    // number[0..3] the corners, number[4] its id: kept as it is now
  PutBack,       // pixels from region number[4], where they changed since it was taken:
                 // those of the runs in pixels, each two entries, its first and last pixel
                 // (y * width + x) on one row, within the region's box; number[0..3] the box
                 // the runs lie in (left > right for none)
  PaintChanged,  // pixels of region number[4] that changed since it was taken, in colour;
                 // pixels and number[0..3] as for PutBack
  Image,         // image, imageWidth x imageHeight, drawn at imageScale
};

struct DeviceCommand {
  DeviceCommandKind kind = DeviceCommandKind::Clear;
  bool exclusiveOr = false;
  bool hatch = false;
  std::uint8_t colour = 15;
  std::uint8_t fillColour = 15;
  std::uint8_t background = 0;
  int number[6] = {0, 0, 0, 0, 0, 0};
  double precise[4] = {NAN, NAN, NAN, NAN};
  std::string text;
  const StrokedFont* font = nullptr;
  TextScale textScale;
  std::vector<int> pixels;
  std::vector<ScreenPoint> corners;
  std::vector<std::uint8_t> image;
  int imageWidth = 0;
  int imageHeight = 0;
  double imageScale = 1;
};

}  // namespace gyro
