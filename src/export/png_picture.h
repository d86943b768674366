#pragma once
// The framed part of the screen as an RGB image at scale x scale pixels per screen pixel, in
// the palette given: the screen's own pixels as squares, or the device screen drawn again at
// that resolution.
#include "export/picture_frame.h"
#include "platform/device_screen.h"
#include "platform/framebuffer.h"
#include "platform/rgb_image.h"
#include "platform/theme.h"

namespace gyro {

RgbImage PngPicture(const Framebuffer& screen, const PictureFrame& frame, int scale,
                    const Palette& palette = kPaletteRgb);
// The device screen is back at its own scale afterwards.
RgbImage PngPicture(DeviceScreen& device, const PictureFrame& frame, int scale,
                    const Palette& palette = kPaletteRgb);

}  // namespace gyro
