#pragma once
// Draws the commands of the logical screen on a device screen at one scale.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/device_command.h"
#include "platform/device_raster.h"
#include "platform/device_runs.h"
#include "platform/device_text.h"

namespace gyro {

class DevicePainter {
 public:
  // A fresh screen of the grid's size, all colour 0.
  void Start(const DeviceGrid& grid);
  void Paint(const DeviceCommand& command);

  const DeviceGrid& Grid() const { return grid_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  std::vector<std::uint8_t>& WritablePixels() { return pixels_; }
  // The device pixels changed since the last call, as a box.
  DeviceRect TakeChanged();
  // Grows with every pixel changed.
  std::uint64_t Changes() const { return changes_; }
  // The whole screen counts as changed.
  void MarkAll() { changed_ = {0, 0, grid_.width - 1, grid_.height - 1}; }
  // Regions taken and not yet put back.
  std::size_t OpenRegions() const { return regions_.size(); }

 private:
  struct Region {
    DeviceRect box;
    std::vector<std::uint8_t> pixels;
  };
  void MarkRow(int y, int x1, int x2);
  void MarkBox(const DeviceRect& box);
  DeviceRunPainter RunPainter(const DeviceCommand& command) {
    return {pixels_.data(), grid_.width, command.colour, command.exclusiveOr};
  }
  void Plot(const PixelList& pixels, std::uint8_t colour, bool exclusiveOr);
  void FillSpans(const std::vector<Span>& spans, const DeviceCommand& command);
  void FloodFill(const DeviceCommand& command);
  void RowsBetween(const DeviceCommand& command);
  void Blocks(const DeviceCommand& command, bool onlyOnBackground);
  void PixelBlock(const DeviceCommand& command);
  // The device pixels of logical pixel (x, y) set to colour; with onlyOn, only those of that
  // colour.
  void PaintBlock(int x, int y, std::uint8_t colour, const std::uint8_t* onlyOn);
  void Restore(const DeviceCommand& command, bool paint);
  void DrawImage(const DeviceCommand& command);
  DeviceRect BlockBox(int left, int top, int right, int bottom) const;
  // grid_.Edge, looked up for the logical screen's own columns and rows.
  long long Edge(long long x) const {
    return x >= 0 && x < static_cast<long long>(edges_.size()) ? edges_[static_cast<std::size_t>(x)]
                                                               : grid_.Edge(x);
  }

  DeviceGrid grid_;
  std::vector<long long> edges_;
  std::vector<std::uint8_t> pixels_;
  DeviceRect changed_;
  std::uint64_t changes_ = 0;
  DeviceGlyphRuns glyphs_;
  std::map<int, Region> regions_;
  PixelList list_;  // kept between commands, so that drawing allocates little
  std::vector<Span> spans_;
  std::vector<std::pair<int, int>> blockColumns_;  // a pixel block's device columns
};

}  // namespace gyro
