#pragma once
// The display record: the platform and the world window, handed to everything that draws
// or reads the pointer.
#include <cstdint>
#include <vector>

#include "hypmath/build_real.h"
#include "platform/platform.h"

namespace gyro {

// The rectangle of the complex plane mapped onto the whole screen.
struct WorldWindow {
  Real xmin = 0, xmax = 1, ymin = 0, ymax = 1;
};

// The disk on the screen as DrawDisk draws it: on each row, from the leftmost to the rightmost
// pixel of its outline (none: left above right). Worked out for one world window.
struct DiskRows {
  WorldWindow window;
  bool known = false;
  int centreX = 0, centreY = 0, radius = -1;
  std::vector<std::int16_t> left, right;
};

// What EraseInDisk keeps between calls, so that an erase allocates nothing.
struct DiskEraseBuffers {
  std::vector<Span> outside;
  ScreenRegion before;
};

struct Display {
  explicit Display(Platform& platformIn) : platform(platformIn) {}
  Platform& platform;
  WorldWindow window;
  // Driver-missing flag of the mouse layer: set before the presence check, cleared when
  // the driver reset succeeds. While set, the layer never calls the driver.
  bool mouseMissing = false;
  DiskRows diskRows;  // kept by EraseInDisk
  DiskEraseBuffers diskEraseBuffers;

  Graphics& graphics() { return platform.graphics; }
};

}  // namespace gyro
