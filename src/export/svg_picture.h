#pragma once
// The figure as SVG vector geometry, framed and scaled like its PNG (the same size, a screen
// pixel k picture pixels wide at any scale k): the blue background, the black unit disk with
// its centre marker, and every object oldest first, so that newer objects lie on top as on the
// screen. Everything is written in disk coordinates under one view transform: lines, segments
// and rays as circular arcs or straight paths along their geodesics, circles as circles,
// points as their 3 x 3 markers with their names as text.
// Objects without a defined geometry are left out, as on the screen.
#include <string>

#include "display/display.h"
#include "export/picture_frame.h"
#include "objects/object_list.h"
#include "platform/theme.h"

namespace gyro {

// The display gives the world window and the label size (its current text style); every
// colour is written as the palette given shows it.
std::string SvgPicture(Display& display, const ObjectList& objects, const PictureFrame& frame,
                       double scale, const Palette& palette = kPaletteRgb);

}  // namespace gyro
