#pragma once
// A point on the logical screen, with the position it was rounded from, so that drawing at a
// finer resolution can follow the world geometry rather than the rounded pixel.
namespace gyro {

struct ScreenPoint {
  int x;
  int y;
  double preciseX;
  double preciseY;
};

}  // namespace gyro
