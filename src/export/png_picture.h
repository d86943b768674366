#pragma once
// The framed part of the screen as an RGB image, each screen pixel a square of scale x scale
// pixels: the figure exactly as the working screen shows it, only larger, in the palette given.
#include "export/picture_frame.h"
#include "platform/framebuffer.h"
#include "platform/rgb_image.h"
#include "platform/theme.h"

namespace gyro {

RgbImage PngPicture(const Framebuffer& screen, const PictureFrame& frame, int scale,
                    const Palette& palette = kPaletteRgb);

}  // namespace gyro
