/*
 * Keeps a scaled picture of the logical screen by painting commands as they arrive and logging
 * them, so that a new scale can replay the log on a fresh grid. At scale 1 the painter is bypassed
 * and the logical framebuffer supplies the pixels, though commands are still logged for a later
 * change of scale.
 */
#include "platform/device_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gyro {

DeviceScreen::DeviceScreen(const Framebuffer& logical) : logical_(logical) {
  DeviceCommand clear;
  clear.kind = DeviceCommandKind::Clear;
  clear.colour = 0;
  log_.Restart(std::move(clear));
  logicalSeen_ = logical_.version();
}

const std::uint8_t* DeviceScreen::Pixels() const {
  return grid_.scale == 1 ? logical_.pixels().data() : painter_.Pixels().data();
}

DeviceRect DeviceScreen::TakeChanged() {
  if (grid_.scale != 1) {
    taken_ = true;
    takenVersion_ = version_;
    return painter_.TakeChanged();
  }
  // No box is kept at scale 1, so a version unlike the one last taken reports the whole screen.
  const bool changed = !taken_ || takenVersion_ != version_;
  taken_ = true;
  takenVersion_ = version_;
  if (!changed) return {};
  return {0, 0, grid_.width - 1, grid_.height - 1};
}

void DeviceScreen::NoteChange() {
  if (grid_.scale == 1) {
    if (logical_.version() != logicalSeen_) ++version_;
    logicalSeen_ = logical_.version();
    return;
  }
  if (painter_.Changes() != paintedSeen_) ++version_;
  paintedSeen_ = painter_.Changes();
}

void DeviceScreen::Draw(DeviceCommand&& command) {
  // Painting comes before Add, which takes the command's contents.
  if (grid_.scale != 1) painter_.Paint(command);
  NoteChange();
  log_.Add(std::move(command));
  // Waits while a taken region is open: restarting would lose its TakeRegion, leaving the later
  // PutBack or PaintChanged without it.
  if (log_.Full() && log_.OpenRegions() == 0) {
    // Past the bound the log starts again from the screen as it is: drawn again at another
    // scale, that part is the nearest pixels of this picture, not drawn afresh.
    DeviceCommand picture;
    picture.kind = DeviceCommandKind::Image;
    picture.imageWidth = grid_.width;
    picture.imageHeight = grid_.height;
    picture.imageScale = grid_.scale;
    const std::uint8_t* pixels = Pixels();
    picture.image.assign(pixels, pixels + static_cast<std::size_t>(grid_.width) * grid_.height);
    log_.Restart(std::move(picture));
  }
}

void DeviceScreen::SetScale(double k) {
  if (!std::isfinite(k)) return;
  k = std::clamp(k, kMinScale, kMaxScale);
  if (k == grid_.scale) return;
  grid_ = DeviceGrid::AtScale(k);
  ++version_;
  taken_ = false;
  logicalSeen_ = logical_.version();
  if (k == 1) return;
  painter_.Start(grid_);
  log_.ForEach([this](const DeviceCommand& command) { painter_.Paint(command); });
  // The version already rose for the rescale, so the replay's changes are marked as seen.
  paintedSeen_ = painter_.Changes();
  painter_.TakeChanged();
  painter_.MarkAll();
}

}  // namespace gyro
