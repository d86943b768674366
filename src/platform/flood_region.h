#pragma once
// The region a flood fill paints: the pixels joined to the seed through pixels that are not
// the border colour, as rows. Found before anything is painted, with its own record of what
// it visited, so that a fill colour or hatch that is not the border colour cannot make it run
// forever. The logical screen and the device screen both find their regions here.
#include <cstdint>
#include <vector>

#include "platform/raster.h"

namespace gyro {

// pixels: width x height palette indices, row by row; the seed must lie on the screen.
void FloodRegion(const std::uint8_t* pixels, int width, int height, int seedX, int seedY,
                 std::uint8_t border, std::vector<Span>& out);

}  // namespace gyro
