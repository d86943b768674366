#pragma once
// The part of the screen that a picture of the figure shows: the disk and whatever of the
// figure reaches beyond it (names beside points near the rim), with a margin of the
// background around them.
#include "platform/framebuffer.h"

namespace gyro {

struct PictureFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int kPictureMargin = 2;

// The smallest rectangle holding every pixel that is not the background colour, grown by the
// margin and kept on the screen. The whole screen when everything is background.
PictureFrame FigureFrame(const Framebuffer& screen, int backgroundColour);

// The frame on the screen drawn at scale k, in device pixels: the blocks its screen pixels
// take there (the whole screen is lround(640 k) x lround(480 k)), so that a picture at a
// fractional scale shows the same pixels as the window at that scale.
PictureFrame FrameAtScale(const PictureFrame& frame, double scale);

}  // namespace gyro
