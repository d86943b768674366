#pragma once
// The framed part of the screen as an RGB image at a scale k (any real the device screen
// draws at, not only whole numbers), in the palette given: the screen's own pixels, each the
// block of picture pixels the device grid gives it (k x k squares at a whole k), or the
// device screen drawn again at that resolution. Both are FrameAtScale's size.
#include "export/picture_frame.h"
#include "platform/device_screen.h"
#include "platform/framebuffer.h"
#include "platform/rgb_image.h"
#include "platform/theme.h"

namespace gyro {

RgbImage PngPicture(const Framebuffer& screen, const PictureFrame& frame, double scale,
                    const Palette& palette = kPaletteRgb);
// The device screen is back at its own scale afterwards.
RgbImage PngPicture(DeviceScreen& device, const PictureFrame& frame, double scale,
                    const Palette& palette = kPaletteRgb);

}  // namespace gyro
