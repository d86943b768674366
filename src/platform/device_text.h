#pragma once
// A line of stroked text drawn on a device screen: the same characters at the same logical
// places as on the logical screen, their strokes k times the size. The working screen's
// small text is fitted to the device grid as it is fitted to the logical one, so that every
// letter is drawn alike wherever it stands.
#include <string>
#include <vector>

#include "platform/device_raster.h"
#include "platform/stroked_text.h"

namespace gyro {

// Appends the device pixels of the text whose logical cell has its top left corner at
// (left, top); a pixel may come more than once.
void DeviceTextPixels(const DeviceGrid& grid, const StrokedFont& font, TextScale scale,
                      long long left, long long top, const std::string& text,
                      GridFitCache& cache, PixelList& out);

}  // namespace gyro
