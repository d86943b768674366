#pragma once
// The logical 640 x 480 screen drawn at a device scale k: every primitive Graphics draws on
// the logical screen is drawn here too, at k times the resolution, for a backend that
// presents the screen at a display's own resolution. At k = 1 it is the logical screen
// itself. The program never reads it: every read stays on the logical screen, so that what
// the program does does not depend on k.
#include <cstdint>
#include <vector>

#include "platform/device_command.h"
#include "platform/device_painter.h"
#include "platform/drawing_log.h"
#include "platform/framebuffer.h"

namespace gyro {

class DeviceScreen {
 public:
  explicit DeviceScreen(const Framebuffer& logical);
  DeviceScreen(const DeviceScreen&) = delete;
  DeviceScreen& operator=(const DeviceScreen&) = delete;

  double Scale() const { return grid_.scale; }
  // In device pixels: lround(640 k) x lround(480 k).
  int Width() const { return grid_.width; }
  int Height() const { return grid_.height; }
  // Palette indices, row by row, Width() * Height().
  const std::uint8_t* Pixels() const;
  // Grows with every change.
  std::uint64_t version() const { return version_; }
  // The box of device pixels changed since the last call.
  DeviceRect TakeChanged();
  // Draws the whole screen again at k, exactly as if it had been drawn at k from the start
  // (scales are held to kMinScale to kMaxScale; a scale that is not a number is ignored).
  void SetScale(double k);
  static constexpr double kMinScale = 0.5;
  static constexpr double kMaxScale = 8;

  // What Graphics drew on the logical screen, just after drawing it there.
  void Draw(DeviceCommand&& command);
  // Empty buffers that hold size elements or more, for building the next command without
  // allocating (or empty ones when none is spare).
  std::vector<ScreenPoint> SpareCorners(std::size_t size) { return log_.SpareCorners(size); }
  std::vector<int> SparePixels(std::size_t size) { return log_.SparePixels(size); }
  std::vector<std::uint8_t> SpareImage(std::size_t size) { return log_.SpareImage(size); }

  // The commands kept for drawing again, and their size.
  const DrawingLog& Log() const { return log_; }

 private:
  void NoteChange();

  const Framebuffer& logical_;
  DeviceGrid grid_;
  DevicePainter painter_;  // idle at scale 1
  DrawingLog log_;
  std::uint64_t version_ = 0;
  std::uint64_t logicalSeen_ = 0;
  std::uint64_t paintedSeen_ = 0;
  std::uint64_t takenVersion_ = 0;
  bool taken_ = false;
};

}  // namespace gyro
