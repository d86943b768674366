/*
 * Derives a scale from the tighter of the width and height ratios, and from a scale the centred
 * rectangle.
 */
#include "platform/window_scale.h"

#include <algorithm>
#include <cmath>

namespace gyro {

double OpeningScale(int usableWidth, int usableHeight) {
  // A 1920 x 1080 area gives min(3, 1040 / 480 = 2.17), cut down to 2.
  const double fits = std::min(static_cast<double>(usableWidth) / kScreenWidth,
                               static_cast<double>(usableHeight - kWindowFrameAllowance) /
                                   kScreenHeight);
  // Quarters keep the scale one the eye reads as even: 1.5 on a 1366 x 768 laptop.
  return std::max(1.0, std::floor(fits * 4) / 4);
}

double FittingScale(int windowWidth, int windowHeight) {
  return std::max(0.0, std::min(static_cast<double>(windowWidth) / kScreenWidth,
                                static_cast<double>(windowHeight) / kScreenHeight));
}

PixelRectangle CentredImage(double k, int windowWidth, int windowHeight) {
  PixelRectangle image;
  // One pixel at least, even at the scale 0 that FittingScale gives an empty window.
  image.width = std::max(1, static_cast<int>(std::lround(kScreenWidth * k)));
  image.height = std::max(1, static_cast<int>(std::lround(kScreenHeight * k)));
  // Negative when the image is wider than the window, which then cuts both sides about equally.
  image.x = (windowWidth - image.width) / 2;
  image.y = (windowHeight - image.height) / 2;
  return image;
}

}  // namespace gyro
