#pragma once
// The device screen's pixels in palette colours, for shots and pictures at a scale.
#include "platform/device_screen.h"
#include "platform/rgb_image.h"
#include "platform/theme.h"

namespace gyro {

RgbImage DeviceImage(const DeviceScreen& device, const Palette& palette);

}  // namespace gyro
