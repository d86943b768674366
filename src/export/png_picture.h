#pragma once
// The framed part of the screen as an RGB image at scale x scale pixels per screen pixel:
// the figure as the working screen shows it, drawn again at that resolution on the device
// screen (not made of enlarged pixels), in the palette given.
#include "export/picture_frame.h"
#include "platform/device_screen.h"
#include "platform/rgb_image.h"
#include "platform/theme.h"

namespace gyro {

// The device screen is back at its own scale afterwards.
RgbImage PngPicture(DeviceScreen& device, const PictureFrame& frame, int scale,
                    const Palette& palette = kPaletteRgb);

}  // namespace gyro
