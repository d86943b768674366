#include "platform/framebuffer.h"

namespace gyro {

namespace {
bool OnScreen(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }
}  // namespace

std::uint8_t Framebuffer::Get(int x, int y) const {
  return OnScreen(x, y) ? pixels_[y * kScreenWidth + x] : 0;
}

void Framebuffer::Set(int x, int y, std::uint8_t colour) {
  if (!OnScreen(x, y)) return;
  std::uint8_t& pixel = pixels_[y * kScreenWidth + x];
  colour &= 0x0F;
  // Only real changes count, so that an idle program presents no new frames.
  if (pixel != colour) {
    pixel = colour;
    ++version_;
  }
}

void Framebuffer::Fill(std::uint8_t colour) {
  pixels_.fill(colour & 0x0F);
  ++version_;
}

}  // namespace gyro
